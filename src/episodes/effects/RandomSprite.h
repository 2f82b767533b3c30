#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

// Gives the sprite renderer of its object one of a list of sprites, drawn when it is created.
class RandomSprite : public engine::Component {
public:
    std::vector<std::string> PossibleSprites;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    static void RegisterType();

protected:
    void Awake() override;
};
