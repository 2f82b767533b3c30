#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

namespace {
Ref<EventSystem> g_current;
}  // namespace

EventSystem* EventSystem::Current() {
    if (EventSystem* current = g_current.Get()) {
        return current;
    }
    EventSystem* found = Object::FindObjectOfType<EventSystem>();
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
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(before, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::UpdateModules() {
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
    if (g_current.Get() == this) {
        g_current.Reset();
    }
}

void EventSystem::Start() {
    if (selected_.Get() == nullptr && firstSelected.Get() != nullptr) {
        selected_ = firstSelected;
    }
    if (module_.Get() == nullptr) {
        UpdateModules();
    }
}

void EventSystem::Update() {
    if (g_current.Get() != this) {
        return;
    }
    if (BaseInputModule* module = module_.Get(); module != nullptr && module->IsActiveAndEnabled()) {
        module->Process();
    }
}

}  // namespace engine
