#pragma once

#include <string>

#include "adventure/Episode01.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"

namespace Qv_Episode01 {

// Sets one of a character's animation clip names, from which the sprite animation builds its clips.
class ActionSetCharAnimationName : public FrameworkAction {
public:
    enum class AnimationClipType { Idle = 0, Walk = 1, Run = 2, Talk = 3 };
    friend constexpr engine::EnumRange<AnimationClipType> EnumRangeOf(AnimationClipType) {
        return {AnimationClipType::Idle, AnimationClipType::Talk};
    }

    engine::Ref<FrameworkCharacter> Character;
    std::string ClipName;
    AnimationClipType AnimationType = AnimationClipType::Idle;

    ActionSetCharAnimationName();

    float Run() override;
};

}  // namespace Qv_Episode01
