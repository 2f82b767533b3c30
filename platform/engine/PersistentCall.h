#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Value.h"

namespace engine {

// A listener set in scene data: an operation registered for the target's type, called with the
// stored argument, or with the event's own argument when "dynamic" is set.
struct PersistentCall {
    Ref<Object> target;
    std::string operation;
    Value argument;
    bool dynamic = false;

    // Logs and returns false when the target has gone or the operation does not fit.
    bool Invoke(const Value& eventArgument) const;
};

}  // namespace engine
