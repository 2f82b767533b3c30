#pragma once

#include <vector>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector3.h"

namespace VTL_Episode04 {

class FactoryFloorMinigameCrane;
class FactoryFloorMinigameTrack;

// The factory floor's package: the programmed sequence of eleven plus/minus switches, and the run
// over the belt tiles, each of which uses the next switch to send the package on.
class FactoryFloorMinigamePackage : public engine::Component {
public:
    static constexpr int kSequenceLength = 11;

    engine::Ref<Qv_Episode04::FrameworkActionList> StartPackageMovingSoundAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> StopPackageMovingSoundAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> PackageArrivesSoundAL;
    float MoveSpeed = 1.0f;
    engine::Vector3 MoveDirection{0.0f, -1.0f, 0.0f};
    engine::Ref<engine::GameObject> _counterTextTransform;
    std::vector<int> PackageSequence;
    std::vector<int> PackageSequenceWorkingCopy;
    engine::Ref<FactoryFloorMinigameTrack> MyCurrentTrack;
    bool IsStarted = false;
    engine::Ref<Qv_Episode04::FrameworkActionList> ResetStartBtnAL;
    std::vector<engine::Ref<engine::SpriteRenderer>> LightSpriteRenderers;
    int MyCurrentSequenceIndex = 0;
    engine::Ref<FactoryFloorMinigameCrane> Crane;

    static void RegisterType();

    void SetPlusAtIndex(int index) { SetArrayElement(1, index); }
    void SetMinusAtIndex(int index) { SetArrayElement(0, index); }
    void SetArrayElement(int value, int index);
    void StartMinigame();
    void HandleResetButtonClick();
    void ResetMinigame();
    void PickMeUp();
    // What a tile does when the package enters it: go to its centre, then on in the new direction.
    void StartTransitionAndUpdateMoveDirection(engine::Vector3 target, engine::Vector3 newDirection,
                                               int newSortingOrder);
    void IncreaseMyCurrentSequenceIndex();

    // The package's own picture.
    engine::SpriteRenderer* Picture() const;
    bool IsTransitioning() const { return _isTransitioning; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void TransitionStep(float deltaTime);
    void FinishTransition();
    void SetLights(bool on);
    void SetLight(int index, bool on);
    void Move(float deltaTime);

    engine::Ref<engine::GameObject> _myTransform;
    bool _isTransitioning = false;
    engine::Vector3 _targetTransitionPosition;
    engine::Vector3 _newDirection;
    int _newSortinOrder = 0;
};

}  // namespace VTL_Episode04
