/*
 * Runs a puzzle in which four keys move a position around a ring of locks and toggle the lock they
 * land on. Each key works once, then stays blocked until all four are used and a delayed routine
 * gives them back, or until a reset. Every press is written to the scene's local variables, from
 * which LoadVaultPuzzle rebuilds the state. Positions count from 1, while list elements and lock
 * variables count from 0.
 */
#include "episodes/puzzles/ep03/VTLVaultLockManager.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/RunActionList.h"

namespace Qv_Episode03 {

// Each key holds pointers to its blocker, picture and state id members, then the number of
// positions it moves, so one routine can handle all four.
const VTLVaultLockManager::Key VTLVaultLockManager::kEarth{&VTLVaultLockManager::earthKeyBlocker,
                                                           &VTLVaultLockManager::EarthSpriteRenderer,
                                                           &VTLVaultLockManager::EarthKeyStateId, 3};
const VTLVaultLockManager::Key VTLVaultLockManager::kWater{&VTLVaultLockManager::waterKeyBlocker,
                                                           &VTLVaultLockManager::WaterSpriteRenderer,
                                                           &VTLVaultLockManager::WaterKeyStateId, -1};
const VTLVaultLockManager::Key VTLVaultLockManager::kAir{&VTLVaultLockManager::airKeyBlocker,
                                                         &VTLVaultLockManager::AirSpriteRenderer,
                                                         &VTLVaultLockManager::AirKeyStateId, 1};
const VTLVaultLockManager::Key VTLVaultLockManager::kFire{&VTLVaultLockManager::fireKeyBlocker,
                                                          &VTLVaultLockManager::FireSpriteRenderer,
                                                          &VTLVaultLockManager::FireKeyStateId, -3};
const VTLVaultLockManager::Key* const VTLVaultLockManager::kKeys[4] = {&kEarth, &kWater, &kAir, &kFire};

void VTLVaultLockManager::RegisterType() {
    using M = VTLVaultLockManager;
    engine::TypeRegistry::Component<M>("Qv_Episode03.VTLVaultLockManager")
        .Field("VaultLocks", &M::VaultLocks)
        .Field("LockSpriteRenderers", &M::LockSpriteRenderers)
        .Field("KeyHotspots", &M::KeyHotspots)
        .Field("HearthTransform", &M::HearthTransform)
        .Field("EarthSpriteRenderer", &M::EarthSpriteRenderer)
        .Field("AirSpriteRenderer", &M::AirSpriteRenderer)
        .Field("WaterSpriteRenderer", &M::WaterSpriteRenderer)
        .Field("FireSpriteRenderer", &M::FireSpriteRenderer)
        .Field("OnUnlockActionList", &M::OnUnlockActionList)
        .Field("TurnAllKeysBackAndEnableHotspotsAL", &M::TurnAllKeysBackAndEnableHotspotsAL)
        .Field("UnableToResetVaultAL", &M::UnableToResetVaultAL)
        .Field("SimulateResetClickAL", &M::SimulateResetClickAL)
        .Field("EarthKeyStateId", &M::EarthKeyStateId)
        .Field("WaterKeyStateId", &M::WaterKeyStateId)
        .Field("AirKeyStateId", &M::AirKeyStateId)
        .Field("FireKeyStateId", &M::FireKeyStateId)
        .Field("ToggleIndexId", &M::ToggleIndexId)
        .Field("StartingCircleToggleIndex", &M::StartingCircleToggleIndex)
        .Field("KeysResetDelay", &M::KeysResetDelay)
        .Field("LocalVariableStartingAtIndex", &M::LocalVariableStartingAtIndex)
        .Operation("ToggleEarthKey", &M::ToggleEarthKey)
        .Operation("ToggleWaterKey", &M::ToggleWaterKey)
        .Operation("ToggleAirKey", &M::ToggleAirKey)
        .Operation("ToggleFireKey", &M::ToggleFireKey)
        .Operation("LoadVaultPuzzle", &M::LoadVaultPuzzle)
        .Operation("ResetButtonClick", &M::ResetButtonClick)
        .Operation("VaultBackButtonClick", &M::VaultBackButtonClick)
        .Operation("ResetAll", &M::ResetAll)
        .Operation("SaveAllKeysUnlocked", &M::SaveAllKeysUnlocked);
}

// May be null; the save helpers then skip the write.
FrameworkLocalVariables* VTLVaultLockManager::Variables() const {
    return FrameworkServiceLocator::LocalVariables();
}

// Takes an element counted from 0 but logs it counted from 1, so element 3 is reported as lock 4.
VTLVaultLockToggler* VTLVaultLockManager::Lock(int element) const {
    if (element < 0 || element >= static_cast<int>(VaultLocks.size()) || !VaultLocks[element]) {
        engine::Log::Error("VTLVaultLockManager: the scene has no lock " + engine::FormatInt(element + 1),
                           GetGameObject());
        return nullptr;
    }
    return VaultLocks[element].Get();
}

// Empty entries are skipped, so a list without any locks counts as all open.
bool VTLVaultLockManager::AreAllLocksOpen() const {
    for (const auto& lock : VaultLocks) {
        if (lock && !lock->IsOpen) {
            return false;
        }
    }
    return true;
}

bool VTLVaultLockManager::AreAllLocksClosed() const {
    for (const auto& lock : VaultLocks) {
        if (lock && lock->IsOpen) {
            return false;
        }
    }
    return true;
}

void VTLVaultLockManager::ToggleEarthKey() {
    PressKey(kEarth);
}
void VTLVaultLockManager::ToggleWaterKey() {
    PressKey(kWater);
}
void VTLVaultLockManager::ToggleAirKey() {
    PressKey(kAir);
}
void VTLVaultLockManager::ToggleFireKey() {
    PressKey(kFire);
}

// From position 1, the earth key (+3) leads to 4 and toggles element 3, while the water key (-1)
// leads to 0, which wraps to kLockCount.
void VTLVaultLockManager::PressKey(const Key& key) {
    if (this->*key.blocker) {
        return;
    }
    circleToggleIndex += key.step;
    // The ring has no position 0: kLockCount + 1 becomes 1, and -1 becomes kLockCount - 1.
    if (circleToggleIndex > kLockCount) {
        circleToggleIndex %= kLockCount;
    } else if (circleToggleIndex <= 0) {
        circleToggleIndex += kLockCount;
    }
    // If the lock is missing, the position still moves and the key is still used up.
    if (VTLVaultLockToggler* lock = Lock(circleToggleIndex - 1)) {
        lock->Toggle();
        SaveLockVariable(circleToggleIndex - 1, lock->IsOpen);
    }
    ShowOnlyMarker(circleToggleIndex);
    SaveCurrentToggleIndex(circleToggleIndex);
    this->*key.blocker = true;
    SetKeyAlpha(key, 0.0f);
    SaveLocalBoolVariable(this->*key.stateId, true);
    // Must follow the setting of the blocker, or the fourth key would not count as used. When that
    // key opens the last lock, the keys are not given back and Unlock runs instead.
    StartKeysBackIfAllUsed();
    if (AreAllLocksOpen()) {
        Unlock();
    }
}

void VTLVaultLockManager::StartKeysBackIfAllUsed() {
    if (!AreAllLocksOpen() && earthKeyBlocker && airKeyBlocker && waterKeyBlocker && fireKeyBlocker) {
        StartRoutine(KeysBack(KeysResetDelay));
    }
}

// Shows all the markers and key pictures again but leaves the blockers and the saved key states as
// they are.
void VTLVaultLockManager::Unlock() {
    episodes::RunActionList(OnUnlockActionList);
    ShowAllMarkers();
    for (const Key* key : kKeys) {
        SetKeyAlpha(*key, 1.0f);
    }
}

// The blockers stay set during the delay, so presses made in that time are ignored. Blockers,
// saved states and pictures are then restored together.
engine::Routine VTLVaultLockManager::KeysBack(int delaySeconds) {
    co_await engine::WaitForSeconds{static_cast<double>(delaySeconds)};
    earthKeyBlocker = airKeyBlocker = waterKeyBlocker = fireKeyBlocker = false;
    SaveAllKeysUnlocked();
    episodes::RunActionList(TurnAllKeysBackAndEnableHotspotsAL);
    for (const Key* key : kKeys) {
        SetKeyAlpha(*key, 1.0f);
    }
}

void VTLVaultLockManager::LoadVaultPuzzle() {
    FrameworkLocalVariables* variables = Variables();
    if (variables == nullptr) {
        engine::Log::Error("VTLVaultLockManager: the scene has no local variables", GetGameObject());
        return;
    }
    // Lock variables lie in one unbroken run of ids: element 2 is read from
    // LocalVariableStartingAtIndex + 2.
    for (int element = 0; element < static_cast<int>(VaultLocks.size()); ++element) {
        if (VTLVaultLockToggler* lock = VaultLocks[element].Get()) {
            lock->SetState(variables->GetBooleanValue(LocalVariableStartingAtIndex + element));
        }
    }
    // Only keys saved as used are changed; a saved false does not clear a blocker that is already
    // set.
    for (const Key* key : kKeys) {
        if (variables->GetBooleanValue(this->*key->stateId)) {
            this->*key->blocker = true;
            SetKeyAlpha(*key, 0.0f);
        }
    }
    // Needed when the state was saved with all four keys used and the delay still running; without
    // it no key could be pressed after loading. It relies on the locks and blockers restored
    // above.
    StartKeysBackIfAllUsed();
    circleToggleIndex = variables->GetIntegerValue(ToggleIndexId);
    ShowOnlyMarker(circleToggleIndex);
    // A solved vault gets all its markers back, but the unlock list is not run again.
    if (AreAllLocksOpen()) {
        ShowAllMarkers();
    }
}

void VTLVaultLockManager::ResetButtonClick() {
    if (!IsAbleToResetVault()) {
        episodes::RunActionList(UnableToResetVaultAL);
        return;
    }
    ResetLocksAndKeys();
}

// Unlike the reset button, this gives no response when a reset is not possible, and it runs the
// simulated click list before resetting.
void VTLVaultLockManager::VaultBackButtonClick() {
    if (!IsAbleToResetVault()) {
        return;
    }
    episodes::RunActionList(SimulateResetClickAL);
    ResetLocksAndKeys();
}

// Adds to ResetAll the saving of the closed locks and of position 1, so that a later load does not
// bring the old state back.
void VTLVaultLockManager::ResetLocksAndKeys() {
    ResetAll();
    for (int element = 0; element < static_cast<int>(VaultLocks.size()); ++element) {
        if (VTLVaultLockToggler* lock = VaultLocks[element].Get()) {
            lock->IsOpen = false;
        }
        SaveLockVariable(element, false);
    }
    SaveCurrentToggleIndex(1);
}

void VTLVaultLockManager::ResetAll() {
    for (const auto& lock : VaultLocks) {
        if (lock) {
            lock->SetState(false);
        }
    }
    // Uses the same routine as the normal return of the keys, with a delay of 0 instead of
    // KeysResetDelay.
    StartRoutine(KeysBack(0));
    circleToggleIndex = 1;
    ShowOnlyMarker(circleToggleIndex);
}

void VTLVaultLockManager::ShowOnlyMarker(int position) {
    // All markers go off before the range check, so a position outside the list logs an error and
    // leaves none lit.
    for (const auto& marker : LockSpriteRenderers) {
        if (marker) {
            marker->SetEnabled(false);
        }
    }
    const int element = position - 1;
    if (element < 0 || element >= static_cast<int>(LockSpriteRenderers.size()) ||
        !LockSpriteRenderers[element]) {
        engine::Log::Error(
            "VTLVaultLockManager: the scene has no position marker " + engine::FormatInt(position),
            GetGameObject());
        return;
    }
    LockSpriteRenderers[element]->SetEnabled(true);
}

void VTLVaultLockManager::ShowAllMarkers() {
    for (const auto& marker : LockSpriteRenderers) {
        if (marker) {
            marker->SetEnabled(true);
        }
    }
}

// An alpha of 0 hides a used key and 1 shows it; a key without a picture is skipped.
void VTLVaultLockManager::SetKeyAlpha(const Key& key, float alpha) {
    // The key pictures are written fully opaque as 255, which the renderer clamps to 1.
    if (engine::SpriteRenderer* picture = (this->*key.picture).Get()) {
        picture->color.a = alpha;
    }
}

void VTLVaultLockManager::SaveLockVariable(int lockIndex, bool open) {
    SaveLocalBoolVariable(LocalVariableStartingAtIndex + lockIndex, open);
}

void VTLVaultLockManager::SaveLocalBoolVariable(int id, bool value) {
    if (FrameworkLocalVariables* variables = Variables()) {
        variables->SetBooleanValue(id, value);
    }
}

void VTLVaultLockManager::SaveCurrentToggleIndex(int position) {
    if (FrameworkLocalVariables* variables = Variables()) {
        variables->SetIntegerValue(ToggleIndexId, position);
    }
}

// Clears only the saved states; the blockers in memory are cleared by KeysBack.
void VTLVaultLockManager::SaveAllKeysUnlocked() {
    for (const Key* key : kKeys) {
        SaveLocalBoolVariable(this->*key->stateId, false);
    }
}

}  // namespace Qv_Episode03
