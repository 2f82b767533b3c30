#include "engine/ui/EventSystem.h"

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
}

}  // namespace engine
