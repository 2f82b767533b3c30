#pragma once

#include <string>
#include <vector>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

// What the factory floor's belt tiles and package share, on their common parent object: the tile
// pictures, the idle alpha, the switch lists of every step and the step lights.
class FactoryFloorMinigameShared : public engine::Component {
public:
    std::string InactiveSprite;
    std::string ActiveSpriteLeft;
    std::string ActiveSpriteRight;
    float InactiveTileAlpha = 0.0f;
    std::vector<engine::Ref<Qv_Episode04::FrameworkActionList>> InteractMinusList;
    std::vector<engine::Ref<Qv_Episode04::FrameworkActionList>> InteractPlusList;
    std::vector<engine::Ref<engine::SpriteRenderer>> LightsList;

    static void RegisterType();
};
