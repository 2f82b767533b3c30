/*
 * Keeps one current event system, which runs its input module each update and turns pointer
 * movement into enter and exit events. The module processes its input first, then its pointer
 * position goes to MovePointer. Other event systems stay idle while one is current. Objects are
 * held through Ref and checked for null when read back.
 */
#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScreenPicture.h"

namespace engine {

namespace {
Ref<EventSystem> g_current;
}  // namespace

EventSystem* EventSystem::Current() {
    if (EventSystem* current = g_current.Get()) {
        return current;
    }
    EventSystem* found = Object::FindObjectOfType<EventSystem>();
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    g_current = found;
    return found;
}

void EventSystem::SetCurrent(EventSystem* events) {
    g_current = events;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* before = selected_.Get();
    if (before == object) {
        return;
    }
    // Stored before the event goes out, so a deselect handler that asks for the selection sees the
    // new object.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(before, [](IDeselectHandler& h) { h.OnDeselect(); });
}

namespace {

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* at = object; at != nullptr; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// The nearest object that holds both (itself or a parent); nothing when they share none.
GameObject* SharedParent(GameObject* a, const GameObject* b) {
    for (GameObject* at = a; at != nullptr; at = at->Parent()) {
        if (IsAncestorOrSelf(at, b)) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::MovePointer(std::optional<Vector2> point) {
    GameObject* before = pointerOver_.Get();
    // pointerWasOver_ tells an element whose reference has since become null from no element at
    // all; either loss or hiding forces a new lookup even if the pointer has not moved.
    const bool lost = pointerWasOver_ && (before == nullptr || !before->ActiveInHierarchy());
    if (point == pointerAt_ && !lost) {
        return;
    }
    pointerAt_ = point;
    GameObject* now = point ? ScreenPicture::ElementAt(*point) : nullptr;
    pointerWasOver_ = now != nullptr;
    pointerOver_ = now;
    if (now == before) {
        return;
    }
    // Moving from A to B under one Panel gives Panel as shared: A gets the exit, B the enter,
    // Panel neither. If either side is null there is no shared parent, and the other side's chain
    // is walked up to its root.
    GameObject* shared = SharedParent(before, now);
    for (GameObject* at = before; at != nullptr && at != shared; at = at->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(at, [](IPointerExitHandler& h) { h.OnPointerExit(); });
    }
    for (GameObject* at = now; at != nullptr && at != shared; at = at->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(at, [](IPointerEnterHandler& h) { h.OnPointerEnter(); });
    }
}

void EventSystem::UpdateModules() {
    // Cleared first, so that no module is left chosen when none is enabled.
    module_.Reset();
    for (BaseInputModule* module : GetGameObject()->GetComponents<BaseInputModule>()) {
        if (module->IsActiveAndEnabled()) {
            module_ = module;
            return;
        }
    }
}

void EventSystem::OnEnable() {
    if (g_current.Get() == nullptr) {
        g_current = this;
    }
}

void EventSystem::OnDisable() {
    // Only the current system gives up the place; disabling another one must not clear it.
    if (g_current.Get() == this) {
        g_current.Reset();
    }
}

void EventSystem::Start() {
    // A selection made before Start is kept over firstSelected.
    if (selected_.Get() == nullptr && firstSelected.Get() != nullptr) {
        selected_ = firstSelected;
    }
    if (module_.Get() == nullptr) {
        UpdateModules();
    }
}

void EventSystem::Update() {
    // Keeps several enabled event systems from each processing the same input.
    if (g_current.Get() != this) {
        return;
    }
    if (BaseInputModule* module = module_.Get(); module != nullptr && module->IsActiveAndEnabled()) {
        module->Process();
        MovePointer(module->PointerPosition());
    }
}

}  // namespace engine
