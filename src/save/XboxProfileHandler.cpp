/*
 * Passes a user's data to the input layer, which refreshes the active gamepads, and then counts
 * the joysticks of the mapping's player 0. SyncUserData starts this without a completion callback,
 * so there the count is only logged.
 */
#include "save/XboxProfileHandler.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "input/CrossPlatformInputManager.h"
#include "inputmap/InputManager.h"

void XboxProfileHandler::SyncUserData(std::shared_ptr<UserProfileData> activeUser) {
    engine::Log::Error("XboxProfileHandler - SyncUserData");
    RefreshInputControllerBindings(activeUser, nullptr);
}

void XboxProfileHandler::RefreshInputControllerBindings(const std::shared_ptr<UserProfileData>& user,
                                                        std::function<void(int)> onDone) {
    // Without a user or an input layer the refresh is skipped and onDone is not called.
    if (!user) {
        return;
    }
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    if (layer == nullptr) {
        return;
    }
    // onDone is captured by value, so the callback holds its own copy and does not depend on this
    // call's parameters.
    layer->RefreshActiveGamepadsForProfile(*user, [onDone] {
        inputmap::InputManager* mapping = inputmap::InputManager::Current();
        inputmap::Player* player = mapping != nullptr ? mapping->GetPlayer(0) : nullptr;
        if (player == nullptr) {
            if (onDone) {
                // -1 means there is no mapping or no player 0, as distinct from 0, a player
                // without joysticks.
                onDone(-1);
            }
            return;
        }
        const int joysticks = static_cast<int>(player->Joysticks().size());
        engine::Log::Error(
            "XboneProfileHandler VIA CrossPlatformInputManager -- refresh active gamepads for profile is "
            "done, " +
            engine::FormatInt(joysticks));
        if (onDone) {
            onDone(joysticks);
        }
    });
}

void XboxProfileHandler::UsersManager_OnUsersChanged(int id, bool wasAdded) {
    engine::Log::Error("XboxProfileHandler - UsersManager_OnUsersChanged id= " + engine::FormatInt(id) +
                       " wasAdded=" + (wasAdded ? "True" : "False"));
    // The notification is optional; calling an empty std::function would throw.
    if (_onUserListChange) {
        _onUserListChange();
    }
}
