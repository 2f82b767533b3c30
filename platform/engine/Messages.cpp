/*
 * Walks an object's components and then its children, looks up the named operation in each live
 * component's registered type and invokes it, adding up the calls that succeeded.
 */
#include "engine/Messages.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace engine {

int Messages::Broadcast(GameObject& object, std::string_view operation, const Value& argument) {
    // Skips the whole branch below an inactive object.
    if (!object.ActiveInHierarchy()) {
        return 0;
    }
    int received = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        const TypeInfo* type =
            component != nullptr && component->IsActiveAndEnabled() ? TypeRegistry::Of(*component) : nullptr;
        const OperationInfo* info = type != nullptr ? type->FindOperation(operation) : nullptr;
        // A component that has the operation but rejects the argument is not counted.
        if (info != nullptr && info->invoke(*component, argument)) {
            ++received;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        received += Broadcast(*object.Child(i), operation, argument);
    }
    return received;
}

}  // namespace engine
