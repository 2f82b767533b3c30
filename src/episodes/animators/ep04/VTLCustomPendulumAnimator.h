#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace VTL_Episode04 {

// One swing of the pendulum: out to MaxZRotation, over to MinZRotation and back to rest, in
// SwingPhaseTime seconds.
struct PendulumAnimationPhaseDataTouple {
    float MinZRotation = 0.0f;
    float MaxZRotation = 0.0f;
    float SwingPhaseTime = 0.0f;
};

enum class PendulumState { GoingForMaxZ = 0, GoingBackForMinZ = 1, GoingForZero = 2, Stopped = 3 };
constexpr engine::EnumRange<PendulumState> EnumRangeOf(PendulumState) {
    return {PendulumState::GoingForMaxZ, PendulumState::Stopped};
}

// Swings its object about z, phase after phase once a slow-down is asked for, and stops for good after
// the last phase: the stop is kept in scene-local boolean 7 of episode 4, so later visits find it still.
class VTLCustomPendulumAnimator : public engine::Component {
public:
    static constexpr int kStoppedVariableId = 7;

    std::vector<PendulumAnimationPhaseDataTouple> PendulumAnimationPhaseDataList;
    bool _isPendulumSlowDownTriggered = false;
    int _currentPendulumAnimationPhaseIndex = 0;
    engine::Ref<engine::GameObject> _myTransform;
    PendulumState _currentPendulumState = PendulumState::GoingForMaxZ;
    float _swingRotationHelperTimer = 0.0f;

    static void RegisterType();

    void TriggerAnimationSlowdown();

protected:
    void Awake() override;
    // The stop state is read before the first frame, once the framework has given the scene back its
    // stored local variables (that happens after the scene's objects were enabled).
    void Start() override;
    void Update() override;

private:
    void AnimatePendulum(const PendulumAnimationPhaseDataTouple& phase, float dt);
    void RotateZ(float delta);
    void NextPendulumAnimationPhase();
};

}  // namespace VTL_Episode04
