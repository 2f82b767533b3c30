#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/KeyCode.h"

// Watches the keys for the save loader's sequence and opens the lock once it is typed whole; a wrong key
// or a mouse click starts the sequence again.
class DeveloperOptionPasswordLockTracker : public engine::Component {
public:
    bool DidSetup = false;
    std::function<void()> OnUnlock;
    bool IsUnlocked = false;
    std::int32_t CurrentPasswordKeyIndex = 0;
    std::vector<engine::KeyCode> CachedPassword;

    // The sequence always comes from the password setting; the argument is not read.
    void Setup(const std::vector<engine::KeyCode>& password, std::function<void()> onUnlock);
    void Unlock();

protected:
    void Update() override;
};
