#include "episodes/effects/ep01/SpriteRendererCoroutinedAlpha.h"

#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace VTL_Episode01 {

void SpriteRendererCoroutinedAlpha::RegisterType() {
    engine::TypeRegistry::Component<SpriteRendererCoroutinedAlpha>(
        "VTL_Episode01.SpriteRendererCoroutinedAlpha")
        .Base<episodes::CoroutinedAlpha>()
        .Field("Sprite", &SpriteRendererCoroutinedAlpha::Sprite);
}

void SpriteRendererCoroutinedAlpha::Awake() {
    // Awake runs when the object is first active, which is when a scene component is created.
    if (StartWhenCreated) {
        StartCoroutineAlpha();
    }
}

void SpriteRendererCoroutinedAlpha::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* sprite = Sprite.Get()) {
        sprite->color = episodes::effects::WithAlpha(sprite->color, alpha);
    }
}

}  // namespace VTL_Episode01
