#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/Episode02.h"
#include "engine/Component.h"

namespace VTL_Episode02 {

// Fades the whole game's volume in when a scene opens: silent at wake, then a tenth of the distance to
// full volume a second. Scenes listed in ScenesWhereNOFadeIn start their fade-in one frame later.
class SceneFader : public engine::Component {
public:
    // How close to its target the volume must come for a fade to end: the steps close a share of the
    // distance, so single precision would never land on the target exactly.
    static constexpr float kFadeTolerance = 0.001f;

    std::vector<std::string> ScenesWhereNOFadeIn;
    std::shared_ptr<Qv_Episode02::FrameworkActionListAsset> FadeINAL;
    bool IsFadingOutSound = false;
    bool IsFadingInSound = false;
    bool IsFirstWake = false;

    static void RegisterType();

    void DoFadeIn();

protected:
    void Awake() override;
    void Update() override;

private:
    void FadeOutStep();
    void FadeInStep();
};

}  // namespace VTL_Episode02
