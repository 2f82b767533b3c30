#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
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
    if (EventSystem* events = EventSystem::Current()) {
        events->SetSelectedGameObject(GetGameObject());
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
