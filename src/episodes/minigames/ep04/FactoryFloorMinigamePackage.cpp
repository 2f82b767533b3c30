/*
 * Runs the package over the belt: it moves in a straight line until a turn is requested, goes on
 * to the given target, and leaves it in the new direction. StartMinigame copies the switch
 * sequence and sets the package going; StartTransitionAndUpdateMoveDirection records a turn, and
 * Update carries it out through TransitionStep and FinishTransition, which lights a lamp and
 * advances the sequence index. ResetMinigame stops the run and returns the package to its start,
 * either directly or after the crane has made its trip.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameCrane.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameShared.h"
#include "episodes/minigames/ep04/FactoryFloorMinigameTrack.h"

namespace VTL_Episode04 {

namespace {

// TransitionStep compares MoveDirection with these for equality, so a turn can finish only while
// the package moves in exactly one of the four.
constexpr engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
// Where a reset puts the package, relative to its parent.
constexpr engine::Vector3 kStartLocalPosition{-1.485f, 2.079f, 0.0f};

}  // namespace

void FactoryFloorMinigamePackage::RegisterType() {
    using P = FactoryFloorMinigamePackage;
    engine::TypeRegistry::Component<P>("VTL_Episode04.FactoryFloorMinigamePackage")
        .Field("StartPackageMovingSoundAL", &P::StartPackageMovingSoundAL)
        .Field("StopPackageMovingSoundAL", &P::StopPackageMovingSoundAL)
        .Field("PackageArrivesSoundAL", &P::PackageArrivesSoundAL)
        .Field("MoveSpeed", &P::MoveSpeed)
        .Field("MoveDirection", &P::MoveDirection)
        .Field("_counterTextTransform", &P::_counterTextTransform)
        .Field("PackageSequence", &P::PackageSequence)
        .Field("ResetStartBtnAL", &P::ResetStartBtnAL)
        .Field("Crane", &P::Crane)
        .Operation("SetPlusAtIndex", &P::SetPlusAtIndex)
        .Operation("SetMinusAtIndex", &P::SetMinusAtIndex)
        .Operation("StartMinigame", &P::StartMinigame)
        .Operation("HandleResetButtonClick", &P::HandleResetButtonClick)
        .Operation("ResetMinigame", &P::ResetMinigame)
        .Operation("PickMeUp", &P::PickMeUp)
        .Operation("IncreaseMyCurrentSequenceIndex", &P::IncreaseMyCurrentSequenceIndex);
}

// The lamps come from the shared component on the parent. Without a parent or that component the
// list stays empty, and the lamp calls do nothing.
void FactoryFloorMinigamePackage::Start() {
    _myTransform = GetGameObject();
    LightSpriteRenderers.clear();
    if (engine::GameObject* parent = GetGameObject()->Parent()) {
        if (const auto* shared = parent->GetComponent<FactoryFloorMinigameShared>()) {
            LightSpriteRenderers = shared->LightsList;
        }
    }
}

engine::SpriteRenderer* FactoryFloorMinigamePackage::Picture() const {
    return GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Stores 1 for plus and 0 for minus. An index outside the sequence is logged and ignored; the
// sequence is not extended to fit it.
void FactoryFloorMinigamePackage::SetArrayElement(int value, int index) {
    if (index < 0 || index >= static_cast<int>(PackageSequence.size())) {
        engine::Log::Error(
            "FactoryFloorMinigamePackage: no switch " + engine::FormatInt(index) + " in the sequence",
            GetGameObject());
        return;
    }
    PackageSequence[static_cast<std::size_t>(index)] = value;
}

void FactoryFloorMinigamePackage::StartMinigame() {
    episodes::RunActionList(StartPackageMovingSoundAL);
    if (PackageSequence.size() != kSequenceLength) {
        engine::Log::Error("FactoryFloorMinigamePackage: the sequence holds " +
                               engine::FormatInt(static_cast<std::int64_t>(PackageSequence.size())) +
                               " switches instead of 11; the "
                               "missing ones are minus and the extra ones are not used",
                           GetGameObject());
    }
    // The run uses a copy of fixed length, so switches set later do not alter it. Starting from
    // zeros makes missing entries minus: 9 switches leave the last two at 0, and of 13 only the
    // first 11 are copied.
    PackageSequenceWorkingCopy.assign(kSequenceLength, 0);
    std::copy_n(PackageSequence.begin(), std::min<std::size_t>(PackageSequence.size(), kSequenceLength),
                PackageSequenceWorkingCopy.begin());
    MoveDirection = kDown;
    MyCurrentSequenceIndex = 0;
    SetLight(0, true);
    MyCurrentTrack.Reset();
    if (engine::SpriteRenderer* picture = Picture()) {
        picture->sortingOrder = 1;
    }
    IsStarted = true;
}

void FactoryFloorMinigamePackage::Update() {
    if (!IsStarted) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (_isTransitioning) {
        TransitionStep(dt);
    } else {
        Move(dt);
    }
}

void FactoryFloorMinigamePackage::Move(float deltaTime) {
    engine::GameObject* object = GetGameObject();
    object->SetPosition(object->Position() + MoveDirection * (MoveSpeed * deltaTime));
}

// Looks only at the axis of travel. At MoveSpeed 1 and a frame of 0.02 seconds the step is 0.02,
// so a package 0.5 from the target moves on, while one 0.015 away finishes instead of
// overshooting.
void FactoryFloorMinigamePackage::TransitionStep(float deltaTime) {
    const engine::Vector3 position = GetGameObject()->Position();
    const engine::Vector3 step = MoveDirection * (MoveSpeed * deltaTime);
    float distance = 0.0f;
    float length = 0.0f;
    if (MoveDirection == kDown || MoveDirection == kUp) {
        distance = std::abs(position.y - _targetTransitionPosition.y);
        length = std::abs(step.y);
    } else if (MoveDirection == kLeft || MoveDirection == kRight) {
        distance = std::abs(position.x - _targetTransitionPosition.x);
        length = std::abs(step.x);
    } else {
        // A package that has been stopped has a zero direction and neither moves nor finishes its
        // turn.
        return;
    }
    if (distance <= length) {
        FinishTransition();
    } else {
        Move(deltaTime);
    }
}

void FactoryFloorMinigamePackage::FinishTransition() {
    // The lamp belongs to the switch just used, so it is lit before the index moves on.
    SetLight(MyCurrentSequenceIndex, true);
    IncreaseMyCurrentSequenceIndex();
    _isTransitioning = false;
    MoveDirection = _newDirection;
    engine::GameObject* object = GetGameObject();
    engine::Vector3 position = object->Position();
    // Aligns the package with the line it will now follow, so that small errors do not add up from
    // turn to turn. Coming down to a target at (2, 1) and stopping at (2, 1.015), a turn to the
    // right sets y to 1 and keeps x. The coordinate along the new direction is left alone, so
    // there is no jump ahead.
    if (MoveDirection.x != 0.0f) {
        position = {position.x, _targetTransitionPosition.y, 0.0f};
    }
    if (MoveDirection.y != 0.0f) {
        position = {_targetTransitionPosition.x, position.y, 0.0f};
    }
    object->SetPosition(position);
}

void FactoryFloorMinigamePackage::IncreaseMyCurrentSequenceIndex() {
    // The index runs from 0 to 10 and wraps to 0 after 10. The arrival sound runs on the step from
    // 9 to 10, when the last switch becomes current.
    MyCurrentSequenceIndex = MyCurrentSequenceIndex >= kSequenceLength - 1 ? 0 : MyCurrentSequenceIndex + 1;
    if (MyCurrentSequenceIndex == kSequenceLength - 1) {
        episodes::RunActionList(PackageArrivesSoundAL);
    }
}

// Only records the turn. The package keeps its old direction until the target is reached, and the
// sorting order waits for the next trigger exit.
void FactoryFloorMinigamePackage::StartTransitionAndUpdateMoveDirection(engine::Vector3 target,
                                                                        engine::Vector3 newDirection,
                                                                        int newSortingOrder) {
    _targetTransitionPosition = target;
    _newDirection = newDirection;
    _newSortinOrder = newSortingOrder;
    _isTransitioning = true;
}

// The picture changes its layer on leaving a trigger rather than on entering it, using the order
// recorded with the latest turn.
void FactoryFloorMinigamePackage::OnTriggerExit2D(engine::Collider2D&) {
    if (engine::SpriteRenderer* picture = Picture()) {
        picture->sortingOrder = _newSortinOrder;
    }
}

// Indexes without a lamp and empty references are skipped, so there may be fewer lamps than
// switches.
void FactoryFloorMinigamePackage::SetLight(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(LightSpriteRenderers.size())) {
        if (engine::SpriteRenderer* light = LightSpriteRenderers[static_cast<std::size_t>(index)].Get()) {
            light->SetEnabled(on);
        }
    }
}

void FactoryFloorMinigamePackage::SetLights(bool on) {
    for (int i = 0; i < static_cast<int>(LightSpriteRenderers.size()); ++i) {
        SetLight(i, on);
    }
}

// Called by the reset button's handler and by the crane at the end of its trip. PackageSequence is
// left as it is, so the player's switches survive and can be corrected before the next start.
void FactoryFloorMinigamePackage::ResetMinigame() {
    SetLights(false);
    IsStarted = false;
    _isTransitioning = false;
    GetGameObject()->SetLocalPosition(kStartLocalPosition);
    MyCurrentTrack.Reset();
    MyCurrentSequenceIndex = 0;
    MoveDirection = kDown;
    if (engine::SpriteRenderer* picture = Picture()) {
        picture->sortingOrder = 1;
    }
    episodes::RunActionList(ResetStartBtnAL);
}

void FactoryFloorMinigamePackage::HandleResetButtonClick() {
    SetLights(false);
    // The crane is stopped first, which also brings the package's own picture back. A trip left
    // running would end by resetting the package again, perhaps in the middle of a new run.
    if (FactoryFloorMinigameCrane* crane = Crane.Get()) {
        crane->HandleResetButtonClick();
    }
    ResetMinigame();
}

// Sends the crane without going through a dead end. It does not stop the package itself.
void FactoryFloorMinigamePackage::PickMeUp() {
    if (FactoryFloorMinigameCrane* crane = Crane.Get()) {
        crane->FetchPackage();
    }
}

}  // namespace VTL_Episode04
