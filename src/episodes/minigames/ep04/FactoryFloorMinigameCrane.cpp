/*
 * Moves the crane through a round trip, one state at a time, from Update. FetchPackage notes where
 * the package stands and starts the trip; the crane travels there, closes, travels home, opens and
 * goes idle. The package itself does not travel with it: its picture is hidden while the crane
 * shows one of its own, and on release ResetMinigame puts the package back at its start.
 * HandleResetButtonClick breaks off the trip in any state but Inactive.
 */
#include "episodes/minigames/ep04/FactoryFloorMinigameCrane.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"
#include "episodes/minigames/ep04/FactoryFloorMinigamePackage.h"

namespace VTL_Episode04 {

void FactoryFloorMinigameCrane::RegisterType() {
    using C = FactoryFloorMinigameCrane;
    engine::TypeRegistry::Component<C>("VTL_Episode04.FactoryFloorMinigameCrane")
        .Field("StartCraneMovingSoundAL", &C::StartCraneMovingSoundAL)
        .Field("StopCraneMovingSoundAL", &C::StopCraneMovingSoundAL)
        .Field("BoxGrabbedByCraneSoundAL", &C::BoxGrabbedByCraneSoundAL)
        .Field("BoxReleasedByCraneSoundAL", &C::BoxReleasedByCraneSoundAL)
        .Field("Package", &C::Package)
        .Field("CraneOpenedSprite", &C::CraneOpenedSprite)
        .Field("CraneClosedSprite", &C::CraneClosedSprite)
        .Field("PackageSpriteRenderer", &C::PackageSpriteRenderer)
        .Field("mySpriteRenderer", &C::mySpriteRenderer)
        .Field("craneTransform", &C::craneTransform)
        .Field("craneStatus", &C::craneStatus)
        .Field("Speed", &C::Speed)
        .Operation("FetchPackage", &C::FetchPackage)
        .Operation("HandleResetButtonClick", &C::HandleResetButtonClick);
}

// Positions are read and written through this one choice, so the saved home position belongs to
// the object that is moved, whether or not craneTransform is set.
engine::GameObject* FactoryFloorMinigameCrane::Moved() const {
    engine::GameObject* moved = craneTransform.Get();
    return moved != nullptr ? moved : GetGameObject();
}

// Taken before the crane first moves, since both the return trip and a reset go back to this
// point.
void FactoryFloorMinigameCrane::Awake() {
    initialCranePosition = Moved()->Position();
}

void FactoryFloorMinigameCrane::FetchPackage() {
    episodes::RunActionList(StartCraneMovingSoundAL);
    // The position is read once, so the package should already be at rest. Without a package the
    // crane heads for the last packagePosition.
    if (const FactoryFloorMinigamePackage* package = Package.Get()) {
        packagePosition = package->GetGameObject()->Position();
    }
    craneStatus = CraneStatus::FindPackage;
}

bool FactoryFloorMinigameCrane::MoveTowards(engine::Vector3 target) {
    engine::GameObject* moved = Moved();
    const engine::Vector3 position = moved->Position();
    const engine::Vector3 toTarget = target - position;
    const float distance =
        std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y + toTarget.z * toTarget.z);
    // At Speed 2 and a frame of 0.05 seconds the step is 0.1, so a target 0.5 away is approached
    // by a fifth of the way. At 0.1 or less the method reports arrival without moving. A distance
    // of zero takes that path too and is never divided by.
    const float step = Speed * static_cast<float>(engine::Time::DeltaTime());
    if (distance > step) {
        moved->SetPosition(position + toTarget * (step / distance));
        return false;
    }
    return true;
}

// Swaps the two pictures of the package, so that it shows either on the crane or on the floor.
void FactoryFloorMinigameCrane::ShowPackageOnCrane(bool onCrane) {
    if (engine::SpriteRenderer* hanging = PackageSpriteRenderer.Get()) {
        hanging->SetEnabled(onCrane);
    }
    if (const FactoryFloorMinigamePackage* package = Package.Get()) {
        if (engine::SpriteRenderer* picture = package->Picture()) {
            picture->SetEnabled(!onCrane);
        }
    }
}

void FactoryFloorMinigameCrane::Update() {
    engine::SpriteRenderer* crane = mySpriteRenderer.Get();
    switch (craneStatus) {
        case CraneStatus::FindPackage:
            if (MoveTowards(packagePosition)) {
                craneStatus = CraneStatus::Fetch;
            }
            break;
        // Grabbing takes a single frame, and the next one already starts the way back.
        case CraneStatus::Fetch:
            if (crane != nullptr) {
                crane->sprite = CraneClosedSprite;
            }
            episodes::RunActionList(BoxGrabbedByCraneSoundAL);
            ShowPackageOnCrane(true);
            craneStatus = CraneStatus::Return;
            break;
        case CraneStatus::Return:
            if (MoveTowards(initialCranePosition)) {
                episodes::RunActionList(StopCraneMovingSoundAL);
                craneStatus = CraneStatus::Release;
            }
            break;
        // The trip is marked as over and the package's own picture is back on before ResetMinigame
        // puts the package at its start.
        case CraneStatus::Release:
            if (crane != nullptr) {
                crane->sprite = CraneOpenedSprite;
            }
            craneStatus = CraneStatus::Inactive;
            ShowPackageOnCrane(false);
            if (FactoryFloorMinigamePackage* package = Package.Get()) {
                package->ResetMinigame();
            }
            break;
        case CraneStatus::Inactive:
            break;
    }
}

// The package calls this on its reset even if the crane is idle, in which case there is nothing to
// undo. The package is not reset from here, because its own handler does that next.
void FactoryFloorMinigameCrane::HandleResetButtonClick() {
    if (craneStatus == CraneStatus::Inactive) {
        return;
    }
    craneStatus = CraneStatus::Inactive;
    Moved()->SetPosition(initialCranePosition);
    if (engine::SpriteRenderer* crane = mySpriteRenderer.Get()) {
        crane->sprite = CraneOpenedSprite;
    }
    ShowPackageOnCrane(false);
}

}  // namespace VTL_Episode04
