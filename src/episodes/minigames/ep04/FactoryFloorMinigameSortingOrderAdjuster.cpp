/*
 * Changes the drawing order of one sprite looked up through the object's parents. One entry point
 * acts at once and only upwards, the other waits and then writes whatever order it was given.
 * Start has to run before either, because both work through the reference it stores.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigameSortingOrderAdjuster.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

void FactoryFloorMinigameSortingOrderAdjuster::RegisterType() {
    using A = FactoryFloorMinigameSortingOrderAdjuster;
    engine::TypeRegistry::Component<A>("FactoryFloorMinigameSortingOrderAdjuster")
        .Operation("SetSortinOrder", &A::SetSortinOrder)
        .Operation("SetSortingOrederWithDelay", &A::SetSortingOrederWithDelay);
}

void FactoryFloorMinigameSortingOrderAdjuster::Start() {
    _mySpriteRend = GetGameObject()->GetComponentInParent<engine::SpriteRenderer>();
}

void FactoryFloorMinigameSortingOrderAdjuster::SetSortinOrder(int newOrder) {
    engine::SpriteRenderer* picture = _mySpriteRend.Get();
    // An equal or lower request changes nothing: a picture at 5 stays there when asked for 3.
    if (picture != nullptr && picture->sortingOrder < newOrder) {
        picture->sortingOrder = newOrder;
        engine::Log::Info("Set sorting order to HIGHER order");
    }
}

void FactoryFloorMinigameSortingOrderAdjuster::SetSortingOrederWithDelay(int newOrder) {
    StartRoutine(SetLater(newOrder));
}

engine::Routine FactoryFloorMinigameSortingOrderAdjuster::SetLater(int newOrder) {
    co_await engine::WaitForSeconds{2.0};
    // Resolved after the wait, since the picture may have gone meanwhile.
    if (engine::SpriteRenderer* picture = _mySpriteRend.Get()) {
        picture->sortingOrder = newOrder;
    }
}
