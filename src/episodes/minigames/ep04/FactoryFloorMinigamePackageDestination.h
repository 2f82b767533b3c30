#pragma once

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode04 {

// The end of a route over the factory floor: the goal, which completes the minigame, or a dead end,
// from which the crane carries the package back.
class FactoryFloorMinigamePackageDestination : public engine::Component {
public:
    bool IsFinalDestination = false;
    engine::Ref<Qv_Episode04::FrameworkActionList> MinigameCompletedAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> BoxReachedDeadEndSoundAL;

    static void RegisterType();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace VTL_Episode04
