#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace episodes {

// Fades the sprite of its object in or out on request, in white. Episode 4's copy hides the sprite when
// it starts (HideOnStart); episode 3's has no such step.
template <int Episode>
class VTLSpriteFader : public engine::Component {
public:
    float FadeInDuration = 1.0f;
    float FadeOutDuration = 1.0f;
    bool HideOnStart = true;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void RegisterType(const std::string& name);

    void FadeIn();
    void FadeOut();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Fade(bool in);
    void SetAlpha(float alpha);
};

extern template class VTLSpriteFader<3>;
extern template class VTLSpriteFader<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLSpriteFader = episodes::VTLSpriteFader<3>;
}
namespace VTL_Episode04 {
using VTLSpriteFader = episodes::VTLSpriteFader<4>;
}
