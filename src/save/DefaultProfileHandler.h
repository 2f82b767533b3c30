/*
 * Declares a profile handler that answers from a list held in memory and needs no controller
 * input.
 */
#pragma once

#include "save/AbstractProfileHandler.h"

// The handler in use on every platform: four fixed local users without controllers, no sign-in dialog.
class DefaultProfileHandler : public AbstractProfileHandler {
public:
    void Setup(std::function<void()> onUserListChange, std::function<void()> onControllerListChange) override;
    void Unsetup() override;
    std::vector<std::shared_ptr<UserProfileData>> GatherUsers() override;
    int GetNumberOfActiveGamepads() override { return 0; }
    bool RequestSignIn(std::function<void(int)> onDone) override;
    std::shared_ptr<UserProfileData> GetUserById(int id) override;
    void RequestUserEstablishment(std::function<void(int)> onDone) override;
    // With this handler the register key never counts as pressed.
    bool IsWaitForRegisterKeyButtonDown() override { return false; }
    void SyncUserData(std::shared_ptr<UserProfileData>) override {}

private:
    // Ownership is shared: GatherUsers copies the pointers, so its callers hold the same
    // UserProfileData objects as this list.
    std::vector<std::shared_ptr<UserProfileData>> _currentUsers;
};
