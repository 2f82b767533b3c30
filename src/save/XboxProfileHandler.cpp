#include "save/XboxProfileHandler.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"

void XboxProfileHandler::SyncUserData(std::shared_ptr<UserProfileData> activeUser) {
    // The input layer's gamepad refresh for a profile never reports back in this system, so nothing
    // follows the log.
    (void)activeUser;
    engine::Log::Error("XboxProfileHandler - SyncUserData");
}

void XboxProfileHandler::UsersManager_OnUsersChanged(int id, bool wasAdded) {
    engine::Log::Error("XboxProfileHandler - UsersManager_OnUsersChanged id= " + engine::FormatInt(id) +
                       " wasAdded=" + (wasAdded ? "True" : "False"));
    if (_onUserListChange) {
        _onUserListChange();
    }
}
