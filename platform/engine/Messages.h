#pragma once

#include <string_view>

#include "engine/Value.h"

namespace engine {

class GameObject;

// Messages by operation name: the bindable operations that components register (engine/TypeBuilder.h)
// are the receivers, as they are for scene bindings.
class Messages {
public:
    // Calls the operation of that name with the argument on every live component of the object and of
    // its active children, depth first; components without such an operation are passed over. Returns
    // how many received it.
    static int Broadcast(GameObject& object, std::string_view operation, const Value& argument);
};

}  // namespace engine
