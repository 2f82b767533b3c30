/*
 * Gives neutral answers to the profile handler interface: no users, no gamepads and no sign-in.
 * Only SyncUserData and UsersManager_OnUsersChanged have bodies that do work.
 */
#pragma once

#include <cstdint>

#include "save/AbstractProfileHandler.h"

// Console profile handler shell: the platform user service behind it is not part of this system.
class XboxProfileHandler : public AbstractProfileHandler {
public:
    void Setup(std::function<void()>, std::function<void()>) override {}
    void Unsetup() override {}
    // An empty list rather than an error, so callers can iterate over it as usual.
    std::vector<std::shared_ptr<UserProfileData>> GatherUsers() override { return {}; }
    int GetNumberOfActiveGamepads() override { return 0; }
    // False with the callback left uncalled, so a caller has to go by the return value.
    bool RequestSignIn(std::function<void(int)>) override { return false; }
    // Null for every id, which callers must check before use.
    std::shared_ptr<UserProfileData> GetUserById(int) override { return nullptr; }
    void RequestUserEstablishment(std::function<void(int)>) override {}
    bool IsWaitForRegisterKeyButtonDown() override { return false; }
    void SyncUserData(std::shared_ptr<UserProfileData> activeUser) override;
    bool RequestControllerSignIn(std::function<void(int)>) override { return false; }

    void RequestUserSignIn() {}
    void UsersManager_OnUsersChanged(int id, bool wasAdded);

private:
    // onDone may be empty; otherwise it receives the joystick count, or -1 when there is no player
    // to ask.
    void RefreshInputControllerBindings(const std::shared_ptr<UserProfileData>& user,
                                        std::function<void(int)> onDone);

    std::function<void()> _onUserListChange;
    std::function<void()> _onControllerListChange;
    int _lastPressedUserId = 0;
    int _lastPressedJoystickId = 0;
    bool _isLastActiveUserNull = false;
    int _lastDisconnectedControllerUserId = 0;
    std::uint64_t _lastConnectedControllerId = 0;
};
