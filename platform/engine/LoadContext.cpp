#include "engine/LoadContext.h"

namespace engine {

LoadContext::LoadContext(std::string origin) : origin_(std::move(origin)) {}

Status LoadContext::Error(std::string_view message) const {
    std::string text = origin_ + ": ";
    if (!objectPath_.empty()) {
        text += "object '" + objectPath_ + "': ";
    }
    text += message;
    return Status::Error(std::move(text));
}

void LoadContext::Register(const std::string& id, Object* object) {
    ids_[id] = object;
}

void LoadContext::Defer(std::string id, std::function<bool(Object*)> assign) {
    pending_.push_back({std::move(id), std::move(assign), objectPath_});
}

Status LoadContext::ResolveAll() {
    for (Pending& p : pending_) {
        objectPath_ = p.objectPath;
        auto it = ids_.find(p.id);
        if (it == ids_.end()) {
            return Error("reference to unknown id '" + p.id + "'");
        }
        if (!p.assign(it->second)) {
            return Error("reference '" + p.id + "' is not of the expected type");
        }
    }
    pending_.clear();
    objectPath_.clear();
    return Status::Ok();
}

}  // namespace engine
