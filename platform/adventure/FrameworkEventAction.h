#pragma once

#include "adventure/FrameworkAction.h"
#include "engine/EventList.h"

namespace adventure {

// The step that calls a list of scene operations, so that action lists can reach the scene's own
// components; it ends at once.
template <class E>
class FrameworkEventAction : public FrameworkAction<E> {
public:
    engine::EventList<> unityEvent;

    float Run() override {
        unityEvent.Invoke();
        return 0.0f;
    }
};

}  // namespace adventure
