#pragma once

#include "engine/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch; a change of value invokes its value list.
class Toggle : public Selectable, public ISubmitHandler {
public:
    void OnSubmit() override { Press(); }

    bool isOn = false;
    EventList<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }
    // A click: flips the value when active, enabled and interactable.
    bool Press();
};

}  // namespace engine
