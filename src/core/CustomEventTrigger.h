#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

// Runs a scene-bound event list when buttons, animation events or action lists ask for it.
class CustomEventTrigger : public engine::Component {
public:
    engine::EventList<> Event;

    void InvokeEvent() { Event.Invoke(); }
};
