/*
 * Decides whether a control takes input and moves the selection from one control to another. A
 * move runs from OnMove through Navigate to the find method for its direction, which answers only
 * from explicit links, and the target's Select then reports it to the current event system.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // The walk starts at the control's own object. One enabled group that forbids input is enough,
    // and no other group can allow it again.
    for (const GameObject* o = GetGameObject(); o != nullptr; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

void Selectable::Select() {
    // Without an event system nothing changes, hasSelection_ included.
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedGameObject(GetGameObject());
        hasSelection_ = true;
    }
}

void Selectable::OnMove(MoveDirection direction) {
    Navigate(direction);
}

void Selectable::Navigate(MoveDirection direction) {
    Selectable* next = nullptr;
    switch (direction) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    // A missing, inactive or disabled target leaves the selection where it is; the search does not
    // go on to the target's own links.
    if (next != nullptr && next->IsActiveAndEnabled()) {
        next->Select();
    }
}

Selectable* Selectable::Explicit(const Ref<Selectable>& link) const {
    return navigation.mode == Navigation::Mode::Explicit ? link.Get() : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    return Explicit(navigation.selectOnUp);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return Explicit(navigation.selectOnDown);
}
Selectable* Selectable::FindSelectableOnLeft() const {
    return Explicit(navigation.selectOnLeft);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return Explicit(navigation.selectOnRight);
}

}  // namespace engine
