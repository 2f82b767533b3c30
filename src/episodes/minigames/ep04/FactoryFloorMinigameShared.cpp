/*
 * Registers the sprites, tile alpha, action lists and lamps kept in one place for the minigame;
 * the package takes its lamps from LightsList on its parent when it starts.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigameShared.h"

#include "engine/TypeBuilder.h"

void FactoryFloorMinigameShared::RegisterType() {
    using S = FactoryFloorMinigameShared;
    engine::TypeRegistry::Component<S>("FactoryFloorMinigameShared")
        .Field("InactiveSprite", &S::InactiveSprite)
        .Field("ActiveSpriteLeft", &S::ActiveSpriteLeft)
        .Field("ActiveSpriteRight", &S::ActiveSpriteRight)
        .Field("InactiveTileAlpha", &S::InactiveTileAlpha)
        .Field("InteractMinusList", &S::InteractMinusList)
        .Field("InteractPlusList", &S::InteractPlusList)
        .Field("LightsList", &S::LightsList);
}
