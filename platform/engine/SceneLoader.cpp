/*
 * Builds game objects from JSON and places them in a scene. Parse turns text into a document;
 * Build checks its top level and calls BuildTree for each root, which creates the objects one by
 * one through BuildObject, and that adds their components. A shared LoadContext collects ids and
 * names the current object in errors, and its references are resolved only after the last tree
 * stands. Unknown keys are errors at each level, and the first error ends the work.
 */
#include "engine/SceneLoader.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/JsonBounds.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {

Status BuildComponent(const nlohmann::json& j, LoadContext& context, GameObject& owner) {
    if (!j.is_object()) {
        return context.Error("a component must be an object");
    }
    const nlohmann::json* typeName = nullptr;
    const nlohmann::json* fields = nullptr;
    const nlohmann::json* id = nullptr;
    bool enabled = true;
    // The JSON library's default object keeps its keys sorted, so "fields" and "id" arrive before
    // "type" whatever the file's order. The values are therefore only noted here and used once the
    // type is known.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") {
            typeName = &it.value();
        } else if (key == "fields") {
            fields = &it.value();
        } else if (key == "id") {
            id = &it.value();
        } else if (key == "enabled") {
            if (!it.value().is_boolean()) {
                return context.Error("\"enabled\" must be true or false");
            }
            enabled = it.value().get<bool>();
        } else {
            return context.Error("unknown component key '" + key + "'");
        }
    }
    // get_ref throws on a value that is not a string, so the kind is checked first.
    if (typeName == nullptr || !typeName->is_string()) {
        return context.Error("component without \"type\"");
    }
    const std::string& name = typeName->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Find(name);
    if (type == nullptr || type->GetKind() != TypeInfo::Kind::Component) {
        return context.Error("unknown component type '" + name + "'");
    }
    Component* component = owner.AddComponent(*type);
    if (component == nullptr) {
        return context.Error("component type '" + name + "' cannot be created");
    }
    if (!enabled) {
        component->SetEnabled(false);
    }
    if (id != nullptr) {
        if (!id->is_string()) {
            return context.Error("\"id\" must be a string");
        }
        context.Register(id->get<std::string>(), component);
    }
    if (fields != nullptr) {
        // ReadFields takes a void*, which forgets the static type. The cast to Object* fixes which
        // address the field readers receive, as a base may lie at another address than the
        // component.
        return SceneLoader::ReadFields(*type, static_cast<Object*>(component), *fields, context);
    }
    return Status::Ok();
}

}  // namespace

Status SceneLoader::Parse(std::string_view text, const std::string& origin, nlohmann::json& out) {
    // Checked on the raw text, before the parser builds anything from it.
    if (JsonBounds::NestsDeeperThan(text, kMaxDepth)) {
        return Status::Error(origin + ": nested deeper than " +
                             FormatInt(static_cast<std::int64_t>(kMaxDepth)) + " levels");
    }
    // The last argument turns exceptions off: malformed text gives a discarded value instead.
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions only to learn where it failed.
        try {
            out = nlohmann::json::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& e) {
            // The library's text (the line and column, or the number that overflows) follows its own
            // "[json.exception...] " tag.
            const std::string what = e.what();
            const std::size_t tagEnd = what.find("] ");
            const bool tagged = what.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos;
            return Status::Error(origin + ": malformed JSON (" + (tagged ? what.substr(tagEnd + 2) : what) +
                                 ")");
        }
        return Status::Error(origin + ": malformed JSON");
    }
    return Status::Ok();
}

// The owner must be an object of the given type, as its address comes untyped. Fields read before
// a failing one keep their new values, so after an error the owner is only partly filled.
Status SceneLoader::ReadFields(const TypeInfo& type, void* owner, const nlohmann::json& fields,
                               LoadContext& context) {
    if (!fields.is_object()) {
        return context.Error("\"fields\" of " + type.Name() + " must be an object");
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (field == nullptr) {
            return context.Error("unknown field '" + it.key() + "' of " + type.Name());
        }
        if (Status s = field->read(owner, it.value(), context); !s) {
            return Status::Error(s.Message() + " (field '" + it.key() + "')");
        }
    }
    return Status::Ok();
}

// The object joins its parent or scene before its keys are read, and out is set at that point.
// After a later error out therefore points to a half-built object that is already in the tree;
// removing it is up to the caller.
Status SceneLoader::BuildObject(const nlohmann::json& j, LoadContext& context, Scene& scene,
                                GameObject* parent, GameObject*& out, const nlohmann::json*& children) {
    out = nullptr;
    children = nullptr;
    if (!j.is_object()) {
        return context.Error("an object must be a JSON object");
    }
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string()) {
        return context.Error("object without \"name\"");
    }
    std::unique_ptr<GameObject> owned(new GameObject(nameIt->get<std::string>()));
    GameObject* object = owned.get();
    object->scene_ = &scene;
    object->parent_ = parent;
    if (parent != nullptr) {
        parent->children_.Append(std::move(owned));
    } else {
        scene.roots_.Append(std::move(owned));
    }
    out = object;
    // An instantiated template's object is named by its path below the parent it is placed under.
    context.EnterObject(context.InsideObject() || parent == nullptr ? object->GetName() : object->Path());
    const nlohmann::json* components = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "name") {
            continue;
        } else if (key == "id") {
            if (!v.is_string()) {
                return context.Error("\"id\" must be a string");
            }
            context.Register(v.get<std::string>(), object);
        } else if (key == "active") {
            if (!v.is_boolean()) {
                return context.Error("\"active\" must be true or false");
            }
            // Written straight to the field, so no callback runs while the tree is incomplete;
            // activation comes later, through the dispatcher.
            object->activeSelf_ = v.get<bool>();
        } else if (key == "tag") {
            if (!v.is_string()) {
                return context.Error("\"tag\" must be a string");
            }
            object->tag_ = v.get<std::string>();
        } else if (key == "layer") {
            // get<int> converts without a range check, so a number too large for an int, such as
            // 3000000000, has to be refused before it.
            if (!JsonBounds::IntegerFits<int>(v)) {
                return context.Error("\"layer\" must be an integer");
            }
            object->layer_ = v.get<int>();
        } else if (key == "position") {
            if (Status s = FieldCodec<Vector3>::Read(v, object->localPosition_, context); !s) {
                return Status::Error(s.Message() + " (\"position\")");
            }
        } else if (key == "rotation") {
            if (Status s = FieldCodec<Vector3>::Read(v, object->eulerAngles_, context); !s) {
                return Status::Error(s.Message() + " (\"rotation\")");
            }
        } else if (key == "scale") {
            if (Status s = FieldCodec<Vector3>::Read(v, object->localScale_, context); !s) {
                return Status::Error(s.Message() + " (\"scale\")");
            }
        } else if (key == "components") {
            components = &v;
        } else if (key == "children") {
            children = &v;
        } else {
            return context.Error("unknown object key '" + key + "'");
        }
    }
    // Left until all the other keys are read: in sorted order "components" precedes "layer",
    // "position" and "tag", and a component would otherwise be added to an object without them.
    if (components != nullptr) {
        if (!components->is_array()) {
            return context.Error("\"components\" must be a list");
        }
        for (const nlohmann::json& c : *components) {
            if (Status s = BuildComponent(c, context, *object); !s) {
                return s;
            }
        }
    }
    if (children != nullptr && !children->is_array()) {
        return context.Error("\"children\" must be a list");
    }
    return Status::Ok();
}

// Objects are made parents first and depth first: A with the children B and D, where B holds C,
// gives A, B, C, D. The levels point into the document, so it must outlive the call. An error
// leaves what was built in place and the context still inside the failing object.
Status SceneLoader::BuildTree(const nlohmann::json& j, LoadContext& context, Scene& scene, GameObject* parent,
                              GameObject*& out) {
    // The tree is walked with a stack of its own, so that a deep hierarchy costs memory, not calls.
    struct Level {
        GameObject* object;
        const nlohmann::json* children;
        std::size_t next;
    };
    const nlohmann::json* children = nullptr;
    if (Status s = BuildObject(j, context, scene, parent, out, children); !s) {
        return s;
    }
    std::vector<Level> stack{{out, children, 0}};
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.children == nullptr || top.next == top.children->size()) {
            context.LeaveObject();
            stack.pop_back();
            continue;
        }
        // The index moves on before the push at the end of the loop, which may reallocate the
        // stack and leave top dangling.
        const nlohmann::json& childText = (*top.children)[top.next++];
        GameObject* child = nullptr;
        if (Status s = BuildObject(childText, context, scene, top.object, child, children); !s) {
            return s;
        }
        stack.push_back({child, children, 0});
    }
    return Status::Ok();
}

Status SceneLoader::Build(const nlohmann::json& document, const std::string& origin, Scene& scene) {
    LoadContext context(origin);
    // Only roots added by this call are dropped on failure: with 3 roots present beforehand,
    // truncating to 3 keeps them and frees the new ones with their children.
    const std::size_t firstRoot = scene.roots_.Size();
    auto fail = [&](Status s) {
        scene.roots_.Truncate(firstRoot);
        return s;
    };
    if (!document.is_object()) {
        return fail(context.Error("a scene must be a JSON object"));
    }
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        return fail(context.Error("a scene needs an \"objects\" list"));
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "objects") {
            return fail(context.Error("unknown scene key '" + it.key() + "'"));
        }
    }
    for (const nlohmann::json& o : *objects) {
        GameObject* root = nullptr;
        if (Status s = BuildTree(o, context, scene, nullptr, root); !s) {
            return fail(s);
        }
    }
    // Must follow the last tree, as only then are all ids of the document registered.
    if (Status s = context.ResolveAll(); !s) {
        return fail(s);
    }
    return Status::Ok();
}

}  // namespace engine
