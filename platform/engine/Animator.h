#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/DataAsset.h"

namespace engine {

// The state machine an animator plays, authored with the game.
class AnimatorController : public DataAsset {};

// The parameters of an object's animation state machine as game code sets them. The headless
// engine plays no animation; it keeps the parameters so that code and tests can read them.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
