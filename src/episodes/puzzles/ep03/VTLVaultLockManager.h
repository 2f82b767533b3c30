#pragma once

#include <vector>

#include "adventure/Episode03.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "episodes/puzzles/ep03/VTLVaultLockToggler.h"

namespace Qv_Episode03 {

// The vault door's lock puzzle: eight locks on a circle, a marker on the current position and four
// element keys. A key moves the position by its step and toggles the lock there; each key works once
// a cycle; when all eight locks are open the vault unlocks. Every lock, key and the position live in
// scene-local variables of the episode's framework, so the puzzle survives scene changes and saves.
class VTLVaultLockManager : public engine::Component {
public:
    static constexpr int kLockCount = 8;

    std::vector<engine::Ref<VTLVaultLockToggler>> VaultLocks;
    std::vector<engine::Ref<engine::SpriteRenderer>> LockSpriteRenderers;
    std::vector<engine::Ref<FrameworkHotspot>> KeyHotspots;
    engine::Ref<engine::GameObject> HearthTransform;
    engine::Ref<engine::SpriteRenderer> EarthSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> AirSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> WaterSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> FireSpriteRenderer;
    engine::Ref<FrameworkActionList> OnUnlockActionList;
    engine::Ref<FrameworkActionList> TurnAllKeysBackAndEnableHotspotsAL;
    engine::Ref<FrameworkActionList> UnableToResetVaultAL;
    engine::Ref<FrameworkActionList> SimulateResetClickAL;
    int EarthKeyStateId = -1;
    int WaterKeyStateId = -1;
    int AirKeyStateId = -1;
    int FireKeyStateId = -1;
    int ToggleIndexId = -1;
    int StartingCircleToggleIndex = 1;
    int KeysResetDelay = 2;
    int LocalVariableStartingAtIndex = 5;
    int circleToggleIndex = 1;
    bool earthKeyBlocker = false;
    bool airKeyBlocker = false;
    bool waterKeyBlocker = false;
    bool fireKeyBlocker = false;

    static void RegisterType();

    void ToggleEarthKey();
    void ToggleWaterKey();
    void ToggleAirKey();
    void ToggleFireKey();
    void LoadVaultPuzzle();
    void ResetButtonClick();
    void VaultBackButtonClick();
    void ResetAll();

    bool AreAllLocksOpen() const;
    bool AreAllLocksClosed() const;
    bool IsAbleToResetVault() const { return !AreAllLocksOpen() && !AreAllLocksClosed(); }

    void SaveLockVariable(int lockIndex, bool open);
    void SaveLocalBoolVariable(int id, bool value);
    void SaveCurrentToggleIndex(int position);
    void SaveAllKeysUnlocked();

private:
    struct Key {
        bool VTLVaultLockManager::*blocker;
        engine::Ref<engine::SpriteRenderer> VTLVaultLockManager::*picture;
        int VTLVaultLockManager::*stateId;
        int step;
    };
    static const Key kEarth;
    static const Key kWater;
    static const Key kAir;
    static const Key kFire;
    static const Key* const kKeys[4];

    void PressKey(const Key& key);
    void StartKeysBackIfAllUsed();
    void Unlock();
    // Steps 2 to 6 of a reset: the locks close, the keys come back next frame, position 1 is stored.
    void ResetLocksAndKeys();
    engine::Routine KeysBack(int delaySeconds);
    void ShowOnlyMarker(int position);
    void ShowAllMarkers();
    void SetKeyAlpha(const Key& key, float alpha);
    VTLVaultLockToggler* Lock(int element) const;
    FrameworkLocalVariables* Variables() const;
};

}  // namespace Qv_Episode03
