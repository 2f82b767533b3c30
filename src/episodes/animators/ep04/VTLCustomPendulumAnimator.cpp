/*
 * Turns an object by small relative steps, with a state machine that takes each swing through
 * three legs: out, across and back. When a swing ends, NextPendulumAnimationPhase chooses between
 * repeating the phase, moving to the next and stopping. The stop is written to the local variable
 * that Start reads, which is how a stopped pendulum stays stopped.
 */
#include "episodes/animators/ep04/VTLCustomPendulumAnimator.h"

#include "adventure/Episode04.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode04 {

namespace {

// May return null; both callers check for it.
Qv_Episode04::FrameworkLocalVariables* LocalVariables() {
    return Qv_Episode04::FrameworkServiceLocator::LocalVariables();
}

}  // namespace

void VTLCustomPendulumAnimator::RegisterType() {
    using P = PendulumAnimationPhaseDataTouple;
    engine::TypeRegistry::Struct<P>("VTL_Episode04.PendulumAnimationPhaseDataTouple")
        .Field("MinZRotation", &P::MinZRotation)
        .Field("MaxZRotation", &P::MaxZRotation)
        .Field("SwingPhaseTime", &P::SwingPhaseTime);
    using A = VTLCustomPendulumAnimator;
    engine::TypeRegistry::Component<A>("VTL_Episode04.VTLCustomPendulumAnimator")
        .Field("PendulumAnimationPhaseDataList", &A::PendulumAnimationPhaseDataList)
        .Operation("TriggerAnimationSlowdown", &A::TriggerAnimationSlowdown);
}

void VTLCustomPendulumAnimator::TriggerAnimationSlowdown() {
    // Only sets a flag, which is read at the end of a swing, so the swing under way finishes with
    // its own angles and time.
    _isPendulumSlowDownTriggered = true;
}

void VTLCustomPendulumAnimator::Awake() {
    _myTransform = engine::Ref<engine::GameObject>(GetGameObject());
}

void VTLCustomPendulumAnimator::Start() {
    auto* locals = LocalVariables();
    _currentPendulumState = locals != nullptr && locals->GetBooleanValue(kStoppedVariableId)
                                ? PendulumState::Stopped
                                : PendulumState::GoingForMaxZ;
}

void VTLCustomPendulumAnimator::Update() {
    // Stopped is final here: no other method leaves that state once Update has begun.
    if (_currentPendulumState == PendulumState::Stopped || PendulumAnimationPhaseDataList.empty()) {
        return;
    }
    const auto index = static_cast<std::size_t>(_currentPendulumAnimationPhaseIndex);
    if (index >= PendulumAnimationPhaseDataList.size()) {
        return;
    }
    AnimatePendulum(PendulumAnimationPhaseDataList[index], static_cast<float>(engine::Time::DeltaTime()));
}

void VTLCustomPendulumAnimator::RotateZ(float delta) {
    if (engine::GameObject* object = _myTransform.Get()) {
        engine::Vector3 angles = object->EulerAngles();
        // The change is added to the current angle, so the phase's angles are relative to the pose
        // the object had at the start.
        angles.z += delta;
        object->SetEulerAngles(angles);
    }
}

void VTLCustomPendulumAnimator::AnimatePendulum(const PendulumAnimationPhaseDataTouple& phase, float dt) {
    // The legs take a quarter, a half and a quarter of SwingPhaseTime, which must be above zero
    // because the rates divide by it. With angles of 20 and -20 and a time of 4 seconds, the
    // object turns 20 degrees in 1 second, -40 in 2 seconds and 20 in 1 second, which adds up to
    // 0.
    const float quarter = phase.SwingPhaseTime * 0.25f;
    switch (_currentPendulumState) {
        case PendulumState::GoingForMaxZ:
            _swingRotationHelperTimer += dt;
            RotateZ(phase.MaxZRotation * dt / quarter);
            if (_swingRotationHelperTimer >= quarter) {
                _currentPendulumState = PendulumState::GoingBackForMinZ;
                _swingRotationHelperTimer = 0.0f;
            }
            break;
        case PendulumState::GoingBackForMinZ:
            _swingRotationHelperTimer += dt;
            // This leg spans the whole way from maximum to minimum, hence the difference of the
            // angles and two quarters of the time.
            RotateZ(-(phase.MaxZRotation - phase.MinZRotation) * dt / (2.0f * quarter));
            if (_swingRotationHelperTimer >= 2.0f * quarter) {
                _currentPendulumState = PendulumState::GoingForZero;
                _swingRotationHelperTimer = 0.0f;
            }
            break;
        case PendulumState::GoingForZero:
            _swingRotationHelperTimer += dt;
            // A negative minimum makes this a positive turn, back towards rest.
            RotateZ(-phase.MinZRotation * dt / quarter);
            if (_swingRotationHelperTimer >= quarter) {
                _swingRotationHelperTimer = 0.0f;
                // Called only at the end of the third leg, so phases change near the rest position
                // and not in mid-swing.
                NextPendulumAnimationPhase();
            }
            break;
        case PendulumState::Stopped:
            break;
    }
}

void VTLCustomPendulumAnimator::NextPendulumAnimationPhase() {
    // Until the slow-down is triggered, the same phase repeats.
    if (!_isPendulumSlowDownTriggered) {
        _currentPendulumState = PendulumState::GoingForMaxZ;
        return;
    }
    const int last = static_cast<int>(PendulumAnimationPhaseDataList.size()) - 1;
    // The flag stays set, so each further swing moves on one phase. With three phases the index
    // goes from 0 to 1 to 2, and the swing after that ends in Stopped.
    if (_currentPendulumAnimationPhaseIndex < last) {
        ++_currentPendulumAnimationPhaseIndex;
        _currentPendulumState = PendulumState::GoingForMaxZ;
        return;
    }
    _currentPendulumState = PendulumState::Stopped;
    // Without local variables the pendulum still stops, but the stop is not stored.
    if (auto* locals = LocalVariables()) {
        locals->SetBooleanValue(kStoppedVariableId, true);
    }
}

}  // namespace VTL_Episode04
