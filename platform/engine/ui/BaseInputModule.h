#pragma once

#include "engine/Component.h"

namespace engine {

// Turns input into user-interface events for the event system on the same object; the current event
// system runs its module once a frame, in its update.
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
};

}  // namespace engine
