#pragma once

#include <cstddef>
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
// Object paths are kept as a tree of names and spelled out only for an error, so that reading a
// deep hierarchy costs what its objects cost.
class LoadContext {
public:
    explicit LoadContext(std::string origin);

    const std::string& Origin() const { return origin_; }
    // The object read from now on is a child of the current one (or a first one when outside any).
    void EnterObject(std::string name);
    // Back to the object entered before the current one.
    void LeaveObject();
    bool InsideObject() const { return current_ != kNone; }
    // "Root/Child/..." of the current object; empty outside any.
    std::string ObjectPath() const;

    // An error text naming the file and the object: "<file>: object '<path>': <message>".
    Status Error(std::string_view message) const;

    void Register(const std::string& id, Object* object);
    // assign returns false when the object found is of the wrong kind.
    void Defer(std::string id, std::function<bool(Object*)> assign);
    // Resolves the deferred references; unknown ids and wrong kinds are errors.
    Status ResolveAll();

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Name {
        std::string name;
        std::size_t parent;
    };
    struct Pending {
        std::string id;
        std::function<bool(Object*)> assign;
        std::size_t object;
    };

    std::string PathOf(std::size_t object) const;
    Status ErrorAt(std::size_t object, std::string_view message) const;

    std::string origin_;
    std::vector<Name> names_;
    std::size_t current_ = kNone;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<Pending> pending_;
};

}  // namespace engine
