/*
 * Tracks which user is active and runs the dialogs shown when that user or the user's controller
 * goes away. Changes reported by the handler lead to a check some frames later, which compares the
 * active user with the handler's data and may move _state into a waiting state and open a message.
 * Message answers and sign-in results arrive through callbacks and lead to SetActiveProfile, which
 * settles the state and raises the completion events. Most methods branch on _state, so the order
 * of setting it and calling out matters.
 */
#include "save/ProfileManager.h"

#include "core/TextForm.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Waits.h"
#include "save/DefaultProfileHandler.h"
#include "ui/MessageSystem.h"

engine::Ref<ProfileManager> ProfileManager::_instance;

namespace {

using engine::FormatInt;

}  // namespace

// Creates the manager on first use. This relies on Awake running inside AddComponent, because
// Awake sets the _instance that is dereferenced below.
ProfileManager& ProfileManager::Instance() {
    if (!_instance) {
        engine::GameObject::Create("ProfileManager")->AddComponent<ProfileManager>();
    }
    return *_instance;
}

const char* ProfileManager::StateName(ProfileStates state) {
    switch (state) {
        case ProfileStates::NoUser:
            return "NoUser";
        case ProfileStates::WaitingUserChange:
            return "WaitingUserChange";
        case ProfileStates::WaitingSignIn:
            return "WaitingSignIn";
        case ProfileStates::WaitingSignOut:
            return "WaitingSignOut";
        case ProfileStates::WaitingSingleController:
            return "WaitingSingleController";
        case ProfileStates::WaitingMultipleControllers:
            return "WaitingMultipleControllers";
        case ProfileStates::Logged:
            return "Logged";
    }
    return "";
}

void ProfileManager::Awake() {
    _activeProfileId = UNASIGNED_USER_ID;
    engine::Object::KeepAcrossLoads(GetGameObject());
    // The first manager to awake stays the shared one; a later one still sets up its own handler.
    if (!_instance) {
        _instance = this;
    }
    Initialize();
}

void ProfileManager::OnDestroy() {
    if (_profileHandler) {
        _profileHandler->Unsetup();
    }
    // Only the shared manager clears the pointer, so destroying another one leaves Instance
    // unchanged.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

void ProfileManager::Initialize() {
    if (_didInitialize) {
        return;
    }
    engine::Log::Error("ProfileManager :- Initialize ");
    _profileHandler = std::make_unique<DefaultProfileHandler>();
    _profileHandler->Setup([this] { OnUserListChange(); }, [this] { OnControllerListChange(); });
    // The first check is requested here, because DefaultProfileHandler never calls the callbacks
    // it is given.
    OnUserListChange();
    _isCheckCurrentPlayerStateInProgress = false;
    _didInitialize = true;
    OnInitialized.Invoke(this);
}

bool ProfileManager::IsInWaitingState() const {
    return _state != ProfileStates::NoUser && _state != ProfileStates::Logged;
}

void ProfileManager::OnUserListChange() {
    engine::Log::Error("ProfileManager :- OnUserListChange ActiveUserId = " + FormatInt(_activeProfileId));
    CheckCurrentPlayerState();
}

void ProfileManager::OnControllerListChange() {
    engine::Log::Error("ProfileManager :- OnControllerListChange ActiveUserId = " +
                       FormatInt(_activeProfileId));
    CheckCurrentPlayerState();
}

// Merges requests: while a check is pending, further ones are dropped, as the pending check reads
// the handler's data only when it runs.
void ProfileManager::CheckCurrentPlayerState() {
    if (_isCheckCurrentPlayerStateInProgress) {
        return;
    }
    _isCheckCurrentPlayerStateInProgress = true;
    StartRoutine(CheckCurrentPlayerStateDelayed());
}

engine::Routine ProfileManager::CheckCurrentPlayerStateDelayed() {
    for (int frame = 0; frame < CHECK_PLAYER_STATE_FRAMES_DELAY; ++frame) {
        co_await engine::NextFrame{};
    }
    CheckCurrentPlayerStateInternal();
    // Cleared after the check, so a request made from within the check itself is dropped too.
    _isCheckCurrentPlayerStateInProgress = false;
}

// Derives the resting state from _activeUser alone. It leaves any waiting state, but raises no
// event and closes no message.
void ProfileManager::ResetState() {
    _state = _activeUser ? ProfileStates::Logged : ProfileStates::NoUser;
}

// Compares the active user with what the handler now knows. While a request is open, the check
// only closes or swaps its message; otherwise a vanished user leads to the sign-out message and a
// missing controller to the controller message.
void ProfileManager::CheckCurrentPlayerStateInternal() {
    if (!_activeUser) {
        SetActiveProfile(-1);
        return;
    }
    const int id = _activeUser->Id;
    std::shared_ptr<UserProfileData> user = _profileHandler->GetUserById(id);
    engine::Log::Error("ProfileManager :- CheckCurrentPlayerState active id = " + FormatInt(id) +
                       " state = " + StateName(_state));
    if (user) {
        std::string controllers;
        if (user->ConnectedControllers) {
            for (std::uint64_t controller : *user->ConnectedControllers) {
                controllers += FormatInt(static_cast<std::int64_t>(controller)) + ",";
            }
        }
        engine::Log::Error("ProfileManager :- UserDetails: Controllers=" + controllers +
                           " Total Controllers = " + FormatInt(_profileHandler->GetNumberOfActiveGamepads()));
    }
    if (IsInWaitingState()) {
        // The user vanished while a request is open: the request stays, and its answer decides
        // what follows.
        if (!user) {
            engine::Log::Error("ProfileManager :- CheckCurrentPlayerStateInternal: User is Null");
            return;
        }
        if (user->IsControllerConnected()) {
            // The controller is back, so the message is closed and the same profile confirmed,
            // which raises the event for no change. An open sign-in is left alone, since its
            // result comes through OnRequestSignInDone.
            if (_state != ProfileStates::WaitingSignIn) {
                MessageSystem::CloseCurrentMessage();
                ResetState();
                SetActiveProfile(user->Id);
            }
            return;
        }
        const int gamepads = _profileHandler->GetNumberOfActiveGamepads();
        // The open message no longer fits the number of gamepads and is swapped for the other
        // variant. If the count goes from 0 to 1 in WaitingSingleController, the state passes
        // through Logged to WaitingMultipleControllers.
        if (_state == ProfileStates::WaitingMultipleControllers && gamepads == 0) {
            MessageSystem::CloseCurrentMessage();
            // RequestSignedOutController does nothing outside Logged, so the state has to be reset
            // before that call.
            ResetState();
            RequestSignedOutController(false);
        } else if (_state == ProfileStates::WaitingSingleController && gamepads > 0) {
            MessageSystem::CloseCurrentMessage();
            ResetState();
            RequestSignedOutController(true);
        }
        return;
    }
    if (!user) {
        RequestSignedOut(-1);
        return;
    }
    if (user->IsControllerConnected()) {
        const MessageSystemMessageType last = MessageSystem::GetCurrentMessageType();
        const bool profileMessage =
            last == MessageSystemMessageType::ActiveAccountSignedOut ||
            last == MessageSystemMessageType::ActiveAccountChangeRequest ||
            last == MessageSystemMessageType::ActiveAccountControllerSignedOut ||
            last == MessageSystemMessageType::ActiveAccountControllerSignedOutWithOtherGamepadsActive;
        // Only a message about the profile is dismissed here; a window of another type stays open.
        if (MessageSystem::IsMessageWindowShown() && profileMessage) {
            engine::Log::Error(
                "ProfileManager :- There is active profile related message but it shoudn't be - dismissing");
            MessageSystem::CloseCurrentMessage();
            ResetState();
        }
        return;
    }
    RequestSignedOutController(_profileHandler->GetNumberOfActiveGamepads() > 0);
}

// Opens the sign-in at once unless a user is logged in; in that case the player is asked first. A
// yes calls this method again, and as the state is then WaitingUserChange, the second pass goes
// straight to the sign-in. The change-requested event is raised on both passes.
void ProfileManager::RequestSignIn() {
    OnActiveProfileChangeRequested.Invoke(_activeProfileId);
    if (_state != ProfileStates::Logged || _activeProfileId < 0) {
        engine::Log::Error("ProfileManager :- RequestSignIn (OPENING NEW WINDOW) ActiveUserId = " +
                           FormatInt(_activeProfileId) + " state=" + StateName(_state));
        // Set before the handler is called, because DefaultProfileHandler answers within the call;
        // setting it afterwards would overwrite the state that the answer has settled.
        _state = ProfileStates::WaitingSignIn;
        _profileHandler->RequestSignIn([this](int userId) { OnRequestSignInDone(userId); });
        return;
    }
    engine::Log::Error("ProfileManager :- RequestSignIn ActiveUserId = " + FormatInt(_activeProfileId) +
                       " state=" + StateName(_state));
    _state = ProfileStates::WaitingUserChange;
    _profileHandler->SyncUserData(nullptr);
    MessageSystem::ShowMessage(
        MessageSystemMessageType::ActiveAccountChangeRequest,
        [this] {
            engine::Log::Error("ProfileManager :- ShowActiveAccounChangeMessage: YES");
            RequestSignIn();
        },
        [this] {
            engine::Log::Error("ProfileManager :- User wont be changed active user = " +
                               FormatInt(_activeProfileId));
            // The user can vanish while the question is open. If still listed, the same id is set
            // again, which returns the state to Logged and hands the user back to the handler.
            if (HasUser(_activeProfileId)) {
                SetActiveProfile(_activeProfileId);
            } else {
                RequestSignedOut(-1);
            }
        });
}

bool ProfileManager::HasUser(int id) {
    for (const auto& user : _profileHandler->GatherUsers()) {
        if (user && user->Id == id) {
            return true;
        }
    }
    return false;
}

// Sorts the sign-in result by the active id. With user 0 active, a result of -1 or 2 shows the
// sign-out message first, and its confirmation then sets that id. A result of 0, or any result
// while no user is active, is set at once and followed by a check of the controller.
void ProfileManager::OnRequestSignInDone(int userId) {
    engine::Log::Error("ProfileManager :- OnRequestSignInDone userID=" + FormatInt(_activeProfileId) +
                       " newUserID=" + FormatInt(userId) + " state=" + StateName(_state));
    if (_activeProfileId >= 0 && userId == -1) {
        RequestSignedOut(-1);
    } else if (_activeProfileId >= 0 && userId != _activeProfileId) {
        RequestSignedOut(userId);
    } else {
        SetActiveProfile(userId);
        CheckCurrentPlayerState();
    }
}

void ProfileManager::CompleteSignOut(int newActiveId) {
    engine::Log::Error("ProfileManager :- RequestSignedOut Complete: Setting newActiveId=" +
                       FormatInt(newActiveId) + " state=" + StateName(_state));
    SetActiveProfile(newActiveId);
}

void ProfileManager::RequestSignedOut(int newActiveId) {
    // A second request while the sign-out message is open completes the sign-out without asking
    // again.
    if (_state == ProfileStates::WaitingSignOut) {
        CompleteSignOut(newActiveId);
        return;
    }
    engine::Log::Error("ProfileManager :- RequestSignedOut ActiveUserId=" + FormatInt(_activeProfileId) +
                       " newActiveId=" + FormatInt(newActiveId) + " state=" + StateName(_state));
    // WaitingSignIn and WaitingUserChange are not listed, because RequestSignIn has already raised
    // this event on the way into them.
    if (_state == ProfileStates::WaitingSingleController ||
        _state == ProfileStates::WaitingMultipleControllers || _state == ProfileStates::Logged) {
        OnActiveProfileChangeRequested.Invoke(_activeProfileId);
    }
    _state = ProfileStates::WaitingSignOut;
    _profileHandler->SyncUserData(nullptr);
    engine::Log::Error("ProfileManager :- ShowActiveAccountSignedOutMessage active id = " +
                       FormatInt(_activeProfileId) + " new active id = " + FormatInt(newActiveId));
    // The first answer accepts the new id captured here. The second opens the sign-in directly, as
    // the state is WaitingSignOut and not Logged.
    MessageSystem::ShowMessage(
        MessageSystemMessageType::ActiveAccountSignedOut,
        [this, newActiveId] { CompleteSignOut(newActiveId); }, [this] { RequestSignIn(); });
}

void ProfileManager::RequestSignedOutController(bool showAdditionalOptions) {
    engine::Log::Error("ProfileManager :- RequestSignedOutController ActiveUserId=" +
                       FormatInt(_activeProfileId) + " CurrentState=" + StateName(_state));
    // Acting only from Logged keeps repeated checks from stacking messages on an open request.
    if (_state != ProfileStates::Logged) {
        return;
    }
    OnActiveProfileChangeRequested.Invoke(_activeProfileId);
    if (showAdditionalOptions) {
        _state = ProfileStates::WaitingMultipleControllers;
        // At most one watcher runs: if its handle is still set from an earlier wait, that routine
        // carries on with the new one.
        if (!_waitForYButtonTask) {
            _waitForYButtonTask = StartRoutine(WaitForRegisterKey());
        }
    } else {
        _state = ProfileStates::WaitingSingleController;
    }
    _profileHandler->SyncUserData(nullptr);
    engine::Log::Error("ProfileManager :- ShowActiveAccountSignedOutControllerMessage active id = " +
                       FormatInt(_activeProfileId) +
                       " show sign In Option = " + TextForm::Of(showAdditionalOptions));
    // Neither variant has an answer callback. The message is closed by a later check or by
    // DismissAllRequestsWithMessage.
    MessageSystem::ShowMessage(
        showAdditionalOptions
            ? MessageSystemMessageType::ActiveAccountControllerSignedOutWithOtherGamepadsActive
            : MessageSystemMessageType::ActiveAccountControllerSignedOut,
        nullptr, nullptr);
}

// Watches the register key for as long as the state is WaitingMultipleControllers. Any change of
// state seen on a later frame ends the loop, and clearing the handle lets
// RequestSignedOutController start a new watcher.
engine::Routine ProfileManager::WaitForRegisterKey() {
    // A press in the frame that starts the routine is not read.
    co_await engine::NextFrame{};
    while (_state == ProfileStates::WaitingMultipleControllers) {
        if (_profileHandler->IsWaitForRegisterKeyButtonDown()) {
            RequestSignIn();
        }
        co_await engine::NextFrame{};
    }
    _waitForYButtonTask = {};
}

// Settles a request. Going from 0 to 2 looks up user 2 and raises the change event with (0, 2);
// going from 0 to -1 clears the user and gives NoUser. Setting 0 again returns a waiting state to
// Logged and raises the event for no change. An unchanged id in NoUser raises nothing.
void ProfileManager::SetActiveProfile(int id) {
    const int previous = _activeProfileId;
    _activeProfileId = id;
    engine::Log::Error("ProfileManager :- SetActiveProfile prev " + FormatInt(previous) +
                       " active id = " + FormatInt(id) + " _state = " + StateName(_state));
    if (id != previous) {
        if (id < 0) {
            _activeUser = nullptr;
            _state = ProfileStates::NoUser;
        } else {
            _activeUser = _profileHandler->GetUserById(id);
            _state = ProfileStates::Logged;
        }
        // User and state are already updated here, so listeners see the new profile.
        OnActiveProfileRequestCompleteWithChange.Invoke(previous, id);
    } else if (_state != ProfileStates::NoUser) {
        _state = ProfileStates::Logged;
        OnActiveProfileRequestCompleteWithoutChange.Invoke(id);
    }
    // Requests that open a message sync a null user; this call gives the handler the settled one,
    // or null when nobody is active.
    _profileHandler->SyncUserData(_activeUser);
}

void ProfileManager::ShowPleaseWaitMessage(bool show) {
    if (show) {
        MessageSystem::ShowMessage(MessageSystemMessageType::ActiveAccountWaitForContextChange, nullptr,
                                   nullptr);
    } else {
        // Closes whichever message is current, so hide only while the wait message is the one on
        // show.
        MessageSystem::CloseCurrentMessage();
    }
}

void ProfileManager::DismissAllRequestsWithMessage() {
    MessageSystem::CloseCurrentMessage();
    ResetState();
}

bool ProfileManager::IsWaitForRegisterKeyButtonDown() {
    // While a request is open the key is kept from callers; WaitForRegisterKey asks the handler
    // directly.
    if (IsInWaitingState()) {
        return false;
    }
    return _profileHandler->IsWaitForRegisterKeyButtonDown();
}

// The profile is set before onDone runs, so the caller finds it in place. The callback holds a
// copy of onDone, which lets a handler answer after this method has returned.
void ProfileManager::RequestInitialtUserEstablishment(std::function<void()> onDone) {
    engine::Log::Error("ProfileManager :- RequestUserEstablishment ");
    _profileHandler->RequestUserEstablishment([this, onDone](int id) {
        SetActiveProfile(id);
        if (onDone) {
            onDone();
        }
    });
}
