#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Vector2.h"

namespace engine {

// Turns input into user-interface events for the event system on the same object; the current event
// system runs its module once a frame, in its update.
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    // Where the pointer stands on the screen for the interface, or nowhere: the mouse unless the module
    // says otherwise.
    virtual std::optional<Vector2> PointerPosition() const { return Input::MousePosition(); }
};

}  // namespace engine
