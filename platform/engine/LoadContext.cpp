/*
 * Tracks the object being read and collects references by id while a file loads, then binds them
 * in one pass. ResolveAll has to run after the objects are registered, since a reference may
 * precede its target.
 */
#include "engine/LoadContext.h"

namespace engine {

LoadContext::LoadContext(std::string origin) : origin_(std::move(origin)) {}

void LoadContext::EnterObject(std::string name) {
    // Entries are never removed, so an index stays good for later errors. Entering Root, then
    // Child, stores parents kNone and 0.
    names_.push_back({std::move(name), current_});
    current_ = names_.size() - 1;
}

void LoadContext::LeaveObject() {
    if (current_ != kNone) {
        current_ = names_[current_].parent;
    }
}

std::string LoadContext::PathOf(std::size_t object) const {
    std::vector<const std::string*> parts;
    for (std::size_t at = object; at != kNone; at = names_[at].parent) {
        parts.push_back(&names_[at].name);
    }
    std::string path;
    // The walk goes from the object up to its root, so the parts are joined in reverse.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

std::string LoadContext::ObjectPath() const {
    return PathOf(current_);
}

Status LoadContext::ErrorAt(std::size_t object, std::string_view message) const {
    std::string text = origin_ + ": ";
    if (object != kNone) {
        text += "object '" + PathOf(object) + "': ";
    }
    text += message;
    return Status::Error(std::move(text));
}

Status LoadContext::Error(std::string_view message) const {
    return ErrorAt(current_, message);
}

void LoadContext::Register(const std::string& id, Object* object) {
    // A repeated id replaces the earlier object.
    ids_[id] = object;
}

void LoadContext::Defer(std::string id, std::function<bool(Object*)> assign) {
    // Remembers the current object, because by the time of ResolveAll the reader has moved on.
    pending_.push_back({std::move(id), std::move(assign), current_});
}

Status LoadContext::ResolveAll() {
    for (Pending& p : pending_) {
        auto it = ids_.find(p.id);
        if (it == ids_.end()) {
            // Stops at the first failure: earlier references stay assigned and the pending list is
            // kept.
            return ErrorAt(p.object, "reference to unknown id '" + p.id + "'");
        }
        if (!p.assign(it->second)) {
            return ErrorAt(p.object, "reference '" + p.id + "' is not of the expected type");
        }
    }
    pending_.clear();
    return Status::Ok();
}

}  // namespace engine
