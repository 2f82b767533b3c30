/*
 * Declares the crane's assigned references, its trip state and the calls that start or break off a
 * trip.
 */
#pragma once

#include <string>

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector3.h"

namespace VTL_Episode04 {

// The package's header names the crane in the same way, so a forward declaration keeps the two
// headers from including each other.
class FactoryFloorMinigamePackage;

// The crane that fetches a package from a dead end and carries it back to the start.
class FactoryFloorMinigameCrane : public engine::Component {
public:
    // Listed in the order of a trip. EnumRangeOf below gives the first and last value, so a state
    // added at either end has to be reflected there.
    enum class CraneStatus { FindPackage = 0, Fetch = 1, Return = 2, Release = 3, Inactive = 4 };
    friend constexpr engine::EnumRange<CraneStatus> EnumRangeOf(CraneStatus) {
        return {CraneStatus::FindPackage, CraneStatus::Inactive};
    }

    engine::Ref<Qv_Episode04::FrameworkActionList> StartCraneMovingSoundAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> StopCraneMovingSoundAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> BoxGrabbedByCraneSoundAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> BoxReleasedByCraneSoundAL;
    engine::Ref<FactoryFloorMinigamePackage> Package;
    // Shown while the crane is empty; CraneClosedSprite replaces it from the grab until the
    // release.
    std::string CraneOpenedSprite;
    std::string CraneClosedSprite;
    // The package as it hangs on the crane, separate from the package's own picture.
    engine::Ref<engine::SpriteRenderer> PackageSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    // Where the current trip is headed, set by FetchPackage.
    engine::Vector3 packagePosition;
    // The object that travels; if empty, the crane's own object does.
    engine::Ref<engine::GameObject> craneTransform;
    engine::Vector3 initialCranePosition;
    CraneStatus craneStatus = CraneStatus::Inactive;
    // World units per second.
    float Speed = 2.0f;

    static void RegisterType();

    void FetchPackage();
    void HandleResetButtonClick();

protected:
    void Awake() override;
    void Update() override;

private:
    // Moves towards target by the frame's step; true once the step would reach it.
    bool MoveTowards(engine::Vector3 target);
    void ShowPackageOnCrane(bool onCrane);
    engine::GameObject* Moved() const;
};

}  // namespace VTL_Episode04
