/*
 * Follows a key sequence one press at a time and runs OnUnlock when its last key arrives. Setup
 * takes the sequence and the starting state from the shared setting, and Update stays idle until
 * that has happened. Opening ends in Unlock, which sets the flag, runs the callback and disables
 * the component, so the key checks stop.
 */
#include "devtools/DeveloperOptionPasswordLockTracker.h"

#include "devtools/DeveloperOptionPasswordSetting.h"
#include "engine/Input.h"
#include "engine/Log.h"

void DeveloperOptionPasswordLockTracker::Setup(const std::vector<engine::KeyCode>& password,
                                               std::function<void()> onUnlock) {
    (void)password;
    DidSetup = true;
    // Must be stored before the checks below, since they can call Unlock from inside Setup.
    OnUnlock = std::move(onUnlock);
    const DeveloperOptionPasswordSetting* setting = DeveloperOptionPasswordSetting::Get();
    IsUnlocked = setting != nullptr && setting->OverrideIsUnlocked;
    CurrentPasswordKeyIndex = 0;
    CachedPassword = setting != nullptr && setting->Password ? setting->Password->PasswordKeyCodeList
                                                             : std::vector<engine::KeyCode>{};
    if (IsUnlocked) {
        Unlock();
        return;
    }
    if (CachedPassword.empty()) {
        engine::Log::Error("Password has a length of 0!");
        Unlock();
    }
}

void DeveloperOptionPasswordLockTracker::Unlock() {
    IsUnlocked = true;
    if (OnUnlock) {
        OnUnlock();
    }
    SetEnabled(false);
}

void DeveloperOptionPasswordLockTracker::Update() {
    if (!DidSetup || IsUnlocked) {
        return;
    }
    const auto index = static_cast<std::size_t>(CurrentPasswordKeyIndex);
    // Only the next expected key advances. For the sequence A, B, C, the index goes 1, 2, 3, and 3
    // equals the size, which unlocks.
    if (index < CachedPassword.size() && engine::Input::GetKeyDown(CachedPassword[index])) {
        ++CurrentPasswordKeyIndex;
        if (static_cast<std::size_t>(CurrentPasswordKeyIndex) >= CachedPassword.size()) {
            Unlock();
        }
    } else if (engine::Input::AnyKeyDown()) {
        // The key that breaks the sequence is not tried as a new first key: for A, B, C, typing A,
        // A leaves the index at 0, not 1.
        CurrentPasswordKeyIndex = 0;
    }
}
