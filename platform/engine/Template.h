#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Status.h"

namespace engine {

class GameObject;
class TypeInfo;

// An object tree authored once and copied into scenes on demand.
class Template final : public Asset {
public:
    Template(nlohmann::json root, std::string origin);

    // Builds a copy in the active scene (or under parent) and then activates it, so that its
    // components are awake and enabled on return. Logs and returns nullptr on bad data.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // Builds a copy in a scene of its own and throws it away: the error Instantiate would log.
    Status Check() const;
    const std::string& Origin() const { return origin_; }
    // Whether the root object of the tree holds a component of that registered type (or of a
    // type derived from it), without building a copy.
    bool RootHasComponent(const TypeInfo& type) const;

private:
    nlohmann::json root_;
    std::string origin_;
};

}  // namespace engine
