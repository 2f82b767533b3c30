#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Status.h"

namespace engine {

class Object;

// State of one file being read through the type registry: where it comes from, which object is
// being read (for error texts) and the references by id that are resolved once every object exists.
class LoadContext {
public:
    explicit LoadContext(std::string origin);

    const std::string& Origin() const { return origin_; }
    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    const std::string& ObjectPath() const { return objectPath_; }

    // An error text naming the file and the object: "<file>: object '<path>': <message>".
    Status Error(std::string_view message) const;

    void Register(const std::string& id, Object* object);
    // assign returns false when the object found is of the wrong kind.
    void Defer(std::string id, std::function<bool(Object*)> assign);
    // Resolves the deferred references; unknown ids and wrong kinds are errors.
    Status ResolveAll();

private:
    struct Pending {
        std::string id;
        std::function<bool(Object*)> assign;
        std::string objectPath;
    };

    std::string origin_;
    std::string objectPath_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Pending> pending_;
};

}  // namespace engine
