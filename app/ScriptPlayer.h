#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "InputScript.h"
#include "engine/Status.h"

namespace engine {
class GameObject;
}

namespace vantrell {

// Feeds an input script to the running game: before each frame, the events whose time has come.
// A tapped key or mouse button goes down in one frame and up in the next.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script);

    // now: unscaled seconds since start. A button path that leads nowhere is an error naming the
    // script's file and line; so is an expectation that does not hold, with the actual value.
    engine::Status ApplyDue(double now);
    // The last error was an expectation that did not hold.
    bool ExpectationFailed() const { return expectationFailed_; }

    // "Scene/Root/Child" inside a loaded scene of that name (the kept-across-loads scene included), or
    // "Root/Child" in any loaded scene.
    static engine::GameObject* FindByPath(std::string_view path);

private:
    engine::Status Apply(const ScriptEvent& event);
    void ApplyPad(const ScriptEvent& event);

    std::vector<ScriptEvent> events_;
    std::string origin_;
    bool expectationFailed_ = false;
    std::size_t next_ = 0;
    std::vector<ScriptEvent> releases_;
};

}  // namespace vantrell
