#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "engine/LoadContext.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/Status.h"
#include "engine/TypeBuilder.h"

namespace engine {

// The behaviour classes that controller data may name, by their full names. Only classes registered here
// in code can be created; a name found in data that is not listed creates nothing.
class StateMachineBehaviourTable {
public:
    // Registers T under its full name; the builder returned adds its fields.
    template <class T>
    static TypeBuilder<T> Register(const std::string& fullName) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        Entries()[fullName] = [] { return std::unique_ptr<StateMachineBehaviour>(new T()); };
        return TypeRegistry::Struct<T>(fullName);
    }

    // None for a name not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view fullName);

private:
    using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
    static std::map<std::string, Factory, std::less<>>& Entries();
};

// A state's behaviours in controller data:
//   [{"type": "VTL_Episode01.AnimatorStateBehaviourTest", "fields": {"MaxIndex": 2}}, ...]
template <>
struct FieldCodec<std::vector<std::shared_ptr<const StateMachineBehaviour>>> {
    static Status Read(const nlohmann::json& j,
                       std::vector<std::shared_ptr<const StateMachineBehaviour>>& out, LoadContext& context);
};

}  // namespace engine
