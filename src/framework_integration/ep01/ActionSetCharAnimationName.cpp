/*
 * Writes a clip name into the one of a character's four sprite-animation fields that the chosen
 * type selects.
 */
#include "framework_integration/ep01/ActionSetCharAnimationName.h"

namespace Qv_Episode01 {

ActionSetCharAnimationName::ActionSetCharAnimationName() {
    category = 2;
    isDisplayed = true;
    title = "SetAnimationName";
    description = "Sets the animation clip name prefix on a character.";
}

float ActionSetCharAnimationName::Run() {
    FrameworkCharacter* character = Character.Get();
    // With no character set there is nothing to write to, and the step ends at once.
    if (character == nullptr) {
        return 0.0f;
    }
    // Just the matching field changes: Walk with "limp" sets walkAnimSprite to "limp" and leaves
    // idle, run and talk alone.
    switch (AnimationType) {
        case AnimationClipType::Idle:
            character->idleAnimSprite = ClipName;
            break;
        case AnimationClipType::Walk:
            character->walkAnimSprite = ClipName;
            break;
        case AnimationClipType::Run:
            character->runAnimSprite = ClipName;
            break;
        case AnimationClipType::Talk:
            character->talkAnimSprite = ClipName;
            break;
    }
    return 0.0f;
}

}  // namespace Qv_Episode01
