/*
 * Declares the interface for users, gamepads and sign-in, where requests hand an int back through
 * a callback. Every operation is left to the implementation except the controller sign-in, which
 * has a default.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "save/UserProfileData.h"

// Stands between the profile manager and the platform's user service.
class AbstractProfileHandler {
public:
    virtual ~AbstractProfileHandler() = default;

    virtual void Setup(std::function<void()> onUserListChange,
                       std::function<void()> onControllerListChange) = 0;
    virtual void Unsetup() = 0;
    virtual std::vector<std::shared_ptr<UserProfileData>> GatherUsers() = 0;
    virtual int GetNumberOfActiveGamepads() = 0;
    virtual bool RequestSignIn(std::function<void(int)> onDone) = 0;
    virtual std::shared_ptr<UserProfileData> GetUserById(int id) = 0;
    virtual void RequestUserEstablishment(std::function<void(int)> onDone) = 0;
    virtual bool IsWaitForRegisterKeyButtonDown() = 0;
    virtual void SyncUserData(std::shared_ptr<UserProfileData> activeUser) = 0;
    // Unless overridden, onDone receives 0 before this returns, so a caller must have its own
    // state ready beforehand. An empty callback is skipped, since calling one would throw.
    virtual bool RequestControllerSignIn(std::function<void(int)> onDone) {
        if (onDone) {
            onDone(0);
        }
        return true;
    }
};
