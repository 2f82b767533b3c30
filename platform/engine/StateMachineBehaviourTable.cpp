/*
 * Turns the behaviour lists of controller data into objects. The codec takes each entry's type
 * name, has the table's factory create an instance, then fills its fields through the type
 * registry. A class must therefore be registered before data naming it is read.
 */
#include "engine/StateMachineBehaviourTable.h"

#include "engine/SceneLoader.h"

namespace engine {

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourTable::Create(std::string_view fullName) {
    const auto it = Entries().find(fullName);
    return it == Entries().end() ? nullptr : it->second();
}

std::map<std::string, StateMachineBehaviourTable::Factory, std::less<>>&
StateMachineBehaviourTable::Entries() {
    // Built on first use, so registrations made during static initialisation work in whatever
    // order they run.
    static std::map<std::string, Factory, std::less<>> entries;
    return entries;
}

Status FieldCodec<std::vector<std::shared_ptr<const StateMachineBehaviour>>>::Read(
    const nlohmann::json& j, std::vector<std::shared_ptr<const StateMachineBehaviour>>& out,
    LoadContext& context) {
    if (!j.is_array()) {
        return context.Error("expected a list of state behaviours");
    }
    out.clear();
    for (const nlohmann::json& entry : j) {
        const auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
        // The order of these tests matters: typeIt is dereferenced only once it is known to point
        // at a member.
        if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
            return context.Error("a state behaviour has no type name");
        }
        const std::string name = typeIt->get<std::string>();
        std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviourTable::Create(name);
        const TypeInfo* type = TypeRegistry::Find(name);
        // Both lookups must succeed: the factory makes the object and the type describes its
        // fields.
        if (behaviour == nullptr || type == nullptr) {
            return context.Error("unknown state behaviour '" + name + "'");
        }
        // Without "fields" the behaviour keeps its constructed values.
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            // The registry's fields take the address of the behaviour's own class.
            if (Status s =
                    SceneLoader::ReadFields(*type, dynamic_cast<void*>(behaviour.get()), *fields, context);
                !s) {
                return s;
            }
        }
        // An error in a later entry leaves the behaviours already added in out.
        out.push_back(std::move(behaviour));
    }
    return Status::Ok();
}

}  // namespace engine
