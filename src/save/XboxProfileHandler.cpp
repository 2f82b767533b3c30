#include "save/XboxProfileHandler.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "input/CrossPlatformInputManager.h"

void XboxProfileHandler::SyncUserData(std::shared_ptr<UserProfileData> activeUser) {
    engine::Log::Error("XboxProfileHandler - SyncUserData");
    RefreshInputControllerBindings(activeUser, nullptr);
}

void XboxProfileHandler::UsersManager_OnUsersChanged(int id, bool wasAdded) {
    engine::Log::Error("XboxProfileHandler - UsersManager_OnUsersChanged id= " + engine::FormatInt(id) +
                       " wasAdded=" + (wasAdded ? "True" : "False"));
    if (_onUserListChange) {
        _onUserListChange();
    }
}

void XboxProfileHandler::RefreshInputControllerBindings(const std::shared_ptr<UserProfileData>& user,
                                                        std::function<void(int)> onDone) {
    // The input layer's refresh never reports back in this system, so the joystick count that would
    // follow it is never logged or passed on.
    CrossPlatformInputManager::RefreshActiveGamepadsForProfile(user.get(), [onDone] {
        if (onDone) {
            onDone(-1);
        }
    });
}
