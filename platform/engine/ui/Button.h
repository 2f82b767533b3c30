#pragma once

#include "engine/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A button: a click invokes its click list.
class Button : public Selectable, public ISubmitHandler {
public:
    EventList<> onClick;

    void OnSubmit() override { Press(); }

    // A click as the player makes it: only when active, enabled and interactable. Returns whether
    // the click list was invoked.
    bool Press();
};

}  // namespace engine
