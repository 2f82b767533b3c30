#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

// The parameters of an object's animation state machine as game code sets them, and the state it was
// last told to play. The headless engine plays no animation; it keeps the values so that code and tests
// can read them.
class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    // Starts the named state from its beginning.
    void Play(std::string_view stateName);
    // The state last played; empty before the first Play.
    const std::string& CurrentStateName() const { return state_; }

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::string state_;
};

}  // namespace engine
