#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace VTL_Episode02 {

// The characters met for SocialButterfly; the progress is kept in the scene's local variable 0, so it is
// saved with the scene.
class SocialButterflyAchievementTracker : public engine::Component {
public:
    enum class SocialNPCs : std::int32_t {
        Sloth = 1,
        Frogg = 2,
        Wolf = 4,
        Pig = 8,
        Fiora = 16,
        Whale = 32,
        Fiona = 64,
        Turtle = 128,
    };
    static constexpr std::int32_t AllCharacters = 255;
    static constexpr int ProgressVariableId = 0;

    // The character is met; meeting all eight unlocks SocialButterfly.
    void AddSocialInteraction(SocialNPCs socialNPC);

    std::int32_t Interactions() const { return _socialButterflyVariable; }

protected:
    void Awake() override;

private:
    std::int32_t _socialButterflyVariable = 0;
};

}  // namespace VTL_Episode02
