/*
 * Picks one entry of PossibleSprites at random in Awake and gives it to the sprite renderer on the
 * same object.
 */
#include "episodes/effects/RandomSprite.h"

#include "engine/Random.h"
#include "engine/TypeBuilder.h"

void RandomSprite::RegisterType() {
    engine::TypeRegistry::Component<RandomSprite>("RandomSprite")
        .Field("PossibleSprites", &RandomSprite::PossibleSprites);
}

void RandomSprite::Awake() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    // With an empty list the renderer keeps the sprite it had.
    if (sprite != nullptr && !PossibleSprites.empty()) {
        sprite->sprite = PossibleSprites[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(PossibleSprites.size())))];
    }
}
