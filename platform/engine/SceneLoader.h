#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/LoadContext.h"
#include "engine/Status.h"

namespace engine {

class GameObject;
class Scene;
class TypeInfo;

// Turns scene, template and data-asset documents into objects through the type registry.
// Document forms (see content/README.md):
//   scene     {"objects": [<object>...]}
//   object    {"name", "id"?, "active"?, "tag"?, "layer"?, "position"?: {"x", "y", "z"},
//              "components"?: [...], "children"?: [...]}
//   component {"type", "id"?, "enabled"?, "fields"?: {...}}
// Building runs no lifecycle callback: the objects stay inactive until their scene is loaded or the
// caller activates them. Every error names the file and the object.
class SceneLoader {
public:
    // Deeper documents are refused before parsing, as the engine walks hierarchies recursively (on
    // activation, destruction, search). Each object level takes two (its object and its "children"),
    // so a hierarchy may be some ten thousand objects deep.
    static constexpr std::size_t kMaxDepth = 20480;

    static Status Parse(std::string_view text, const std::string& origin, nlohmann::json& out);
    // On error nothing is left in the scene.
    static Status Build(const nlohmann::json& document, const std::string& origin, Scene& scene);
    // One object tree, under parent or as a root of scene.
    static Status BuildTree(const nlohmann::json& object, LoadContext& context, Scene& scene,
                            GameObject* parent, GameObject*& out);
    static Status ReadFields(const TypeInfo& type, void* owner, const nlohmann::json& fields,
                             LoadContext& context);

private:
    // Creates one object under parent (or as a root of scene), reads its keys and components,
    // enters it in the context and gives its "children" list (nullptr when it has none).
    static Status BuildObject(const nlohmann::json& j, LoadContext& context, Scene& scene, GameObject* parent,
                              GameObject*& out, const nlohmann::json*& children);
};

}  // namespace engine
