#include "episodes/effects/AlphaTweenCurveSprite.h"

#include "engine/TypeBuilder.h"

void AlphaTweenCurveSprite::RegisterType() {
    engine::TypeRegistry::Component<AlphaTweenCurveSprite>("AlphaTweenCurveSprite")
        .Base<episodes::AlphaTweenCurve>()
        .Field("SpriteRenderer", &AlphaTweenCurveSprite::SpriteRenderer);
}

bool AlphaTweenCurveSprite::ReadColor(engine::Color& color) const {
    const engine::SpriteRenderer* sprite = SpriteRenderer.Get();
    if (sprite != nullptr) {
        color = sprite->color;
    }
    return sprite != nullptr;
}

void AlphaTweenCurveSprite::WriteColor(const engine::Color& color) {
    if (engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        sprite->color = color;
    }
}
