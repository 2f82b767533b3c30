/*
 * Connects the alpha flicker of the base class to the colour of a sprite renderer. Without a
 * renderer, reading gives a default colour and writing does nothing.
 */
#include "episodes/effects/AlphaTweenCurveSprite.h"

#include "engine/TypeBuilder.h"

void AlphaTweenCurveSprite::RegisterType() {
    engine::TypeRegistry::Component<AlphaTweenCurveSprite>("AlphaTweenCurveSprite")
        .Base<episodes::AlphaTweenCurve>()
        .Field("SpriteRenderer", &AlphaTweenCurveSprite::SpriteRenderer);
}

engine::Color AlphaTweenCurveSprite::ReadColor() const {
    const engine::SpriteRenderer* sprite = SpriteRenderer.Get();
    return sprite != nullptr ? sprite->color : engine::Color{};
}

void AlphaTweenCurveSprite::WriteColor(const engine::Color& color) {
    if (engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        sprite->color = color;
    }
}
