#pragma once

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "episodes/effects/CoroutinedAlpha.h"

namespace VTL_Episode01 {

// Random alpha oscillation of a sprite, started when the component is created and left running when it
// is disabled.
class SpriteRendererCoroutinedAlpha : public episodes::CoroutinedAlpha {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;

    static void RegisterType();

protected:
    void Awake() override;
    void SetAlpha(float alpha) override;
};

}  // namespace VTL_Episode01
