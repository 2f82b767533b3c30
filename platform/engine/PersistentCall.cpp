/*
 * Resolves a stored listener at call time: the weak target first, then the operation by name in
 * the target's registered type, then the call itself. Nothing is cached, so each Invoke repeats
 * the lookup.
 */
#include "engine/PersistentCall.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace engine {

bool PersistentCall::Invoke(const Value& eventArgument) const {
    Object* object = target.Get();
    if (object == nullptr) {
        return false;
    }
    const TypeInfo* type = TypeRegistry::Of(*object);
    const OperationInfo* op = type != nullptr ? type->FindOperation(operation) : nullptr;
    if (op == nullptr) {
        Log::Error("Event listener: no operation '" + operation + "' on " +
                       (type != nullptr ? type->Name() : std::string("an unregistered type")),
                   object);
        return false;
    }
    // invoke returns false when it cannot use the argument, which is logged with the target as
    // context.
    if (!op->invoke(*object, dynamic ? eventArgument : argument)) {
        Log::Error("Event listener: the argument does not fit operation '" + operation + "'", object);
        return false;
    }
    return true;
}

}  // namespace engine
