#include "save/XboxProfileHandler.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "input/CrossPlatformInputManager.h"

void XboxProfileHandler::SyncUserData(std::shared_ptr<UserProfileData> activeUser) {
    engine::Log::Error("XboxProfileHandler - SyncUserData");
    RefreshInputControllerBindings(activeUser, nullptr);
}

void XboxProfileHandler::RefreshInputControllerBindings(const std::shared_ptr<UserProfileData>& user,
                                                        std::function<void(int)> onDone) {
    if (!user) {
        return;
    }
    // The input layer has no players of the input-mapping layer here, so a report back can only say so.
    CrossPlatformInputManager::Instance().RefreshActiveGamepadsForProfile(*user, [onDone] {
        if (onDone) {
            onDone(-1);
        }
    });
}

void XboxProfileHandler::UsersManager_OnUsersChanged(int id, bool wasAdded) {
    engine::Log::Error("XboxProfileHandler - UsersManager_OnUsersChanged id= " + engine::FormatInt(id) +
                       " wasAdded=" + (wasAdded ? "True" : "False"));
    if (_onUserListChange) {
        _onUserListChange();
    }
}
