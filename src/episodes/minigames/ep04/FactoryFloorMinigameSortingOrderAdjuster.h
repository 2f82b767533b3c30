#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

// Raises the package picture's drawing order as soon as the package reaches a tile of a higher level,
// before the package itself enters it; it never lowers the order.
class FactoryFloorMinigameSortingOrderAdjuster : public engine::Component {
public:
    static void RegisterType();

    void SetSortinOrder(int newOrder);
    // Sets the order after two seconds of game time, lower or higher.
    void SetSortingOrederWithDelay(int newOrder);

protected:
    void Start() override;

private:
    engine::Routine SetLater(int newOrder);

    engine::Ref<engine::SpriteRenderer> _mySpriteRend;
};
