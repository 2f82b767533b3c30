/*
 * Reads the two JSON shapes that name scene objects: a plain reference and an event listener. A
 * listener is read in the order operation, target, argument, and the first thing wrong ends the
 * read with an error made by the load context. Object ids are not looked up here; they go to the
 * context with a callback that fills the listener in later.
 */
#include "engine/FieldCodec.h"

#include "engine/Resources.h"

namespace engine {

Status ReadReferenceId(const nlohmann::json& j, std::string& id, LoadContext& context) {
    id.clear();
    if (j.is_null()) {
        return Status::Ok();
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        return context.Error("expected a reference {\"ref\": \"<id>\"}");
    }
    id = j["ref"].get<std::string>();
    return Status::Ok();
}

Status ReadPersistentCall(const nlohmann::json& j, PersistentCall& out, LoadContext& context) {
    if (!j.is_object() || !j.contains("op") || !j["op"].is_string()) {
        return context.Error("a listener needs \"target\" and \"op\"");
    }
    out.operation = j["op"].get<std::string>();
    out.dynamic = j.value("dynamic", false);
    std::string id;
    if (Status s = ReadReferenceId(j.value("target", nlohmann::json()), id, context); !s) {
        return s;
    }
    // A missing or null target passes ReadReferenceId with an empty id, so it has to be refused
    // here.
    if (id.empty()) {
        return context.Error("listener '" + out.operation + "' has no target");
    }
    // The callback keeps a reference to out, so the listener must not move or die before it has
    // run.
    context.Defer(id, [&out](Object* o) {
        out.target = o;
        return o != nullptr;
    });
    const nlohmann::json arg = j.value("arg", nlohmann::json());
    // Integers are tested before is_number, which is true for them too: 5 becomes an int, 5.0 a
    // double.
    if (arg.is_boolean()) {
        out.argument = arg.get<bool>();
    } else if (arg.is_number_integer()) {
        out.argument = arg.get<int>();
    } else if (arg.is_number()) {
        out.argument = arg.get<double>();
    } else if (arg.is_string()) {
        out.argument = arg.get<std::string>();
    } else if (arg.is_object() && arg.contains("asset")) {
        if (!arg["asset"].is_string()) {
            return context.Error("a listener's asset argument is a resource path");
        }
        const std::string path = arg["asset"].get<std::string>();
        auto asset = Resources::Load(path);
        if (asset == nullptr) {
            return context.Error("no resource '" + path + "' for listener '" + out.operation + "'");
        }
        out.argument = std::move(asset);
    } else if (arg.is_object()) {
        std::string argId;
        if (Status s = ReadReferenceId(arg, argId, context); !s) {
            return s;
        }
        // Unlike the target's callback, this one reports success even for a null object.
        context.Defer(argId, [&out](Object* o) {
            out.argument = Ref<Object>(o);
            return true;
        });
    } else if (!arg.is_null()) {
        return context.Error("listener argument must be a bool, number, string, reference or asset");
    }
    return Status::Ok();
}

}  // namespace engine
