/*
 * Holds the state for one player session: a state value, an active profile id and a shared pointer
 * to that user's data. Outside code reads these through inline getters and asks for a change
 * through the Request methods or SetActiveProfile. The four events are static, so they belong to
 * the class and not to one instance. The checks that are declared as routines can run over several
 * frames, so the state may differ between their start and their end.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/SafeEvent.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "save/AbstractProfileHandler.h"
#include "save/UserProfileData.h"

// Ties play to an active, signed-in user profile and that user's controllers, with a message box for
// each change; the profile handler stands between it and the platform's user service.
class ProfileManager : public engine::Component {
public:
    enum class ProfileStates {
        NoUser = 0,
        WaitingUserChange = 1,
        WaitingSignIn = 2,
        WaitingSignOut = 3,
        WaitingSingleController = 4,
        WaitingMultipleControllers = 5,
        Logged = 6
    };

    // Starting value of _activeProfileId, so ActiveProfileId() gives -2 until another id is
    // stored. Compare with this constant before using the result as a real id.
    static constexpr int UNASIGNED_USER_ID = -2;
    static constexpr int CHECK_PLAYER_STATE_FRAMES_DELAY = 4;

    static ProfileManager& Instance();
    static const char* StateName(ProfileStates state);

    ProfileStates State() const { return _state; }
    int ActiveProfileId() const { return _activeProfileId; }
    // Hands out a reference to the member, which starts out null. A caller that has to keep the
    // user beyond a later change must copy the shared_ptr, not hold the reference.
    const std::shared_ptr<UserProfileData>& ActiveUser() const { return _activeUser; }
    bool IsInitialized() const { return _didInitialize; }
    bool IsInWaitingState() const;
    void RequestSignIn();
    void RequestSignedOut(int newActiveId);
    void RequestSignedOutController(bool showAdditionalOptions);
    void SetActiveProfile(int id);
    void ShowPleaseWaitMessage(bool show);
    void DismissAllRequestsWithMessage();
    bool IsWaitForRegisterKeyButtonDown();
    void RequestInitialtUserEstablishment(std::function<void()> onDone);

    static inline engine::ClassState<Brindlemark::SafeEvent<int>> OnActiveProfileChangeRequested;
    static inline engine::ClassState<Brindlemark::SafeEvent<int, int>>
        OnActiveProfileRequestCompleteWithChange;
    static inline engine::ClassState<Brindlemark::SafeEvent<int>> OnActiveProfileRequestCompleteWithoutChange;
    static inline engine::ClassState<Brindlemark::SafeEvent<ProfileManager*>> OnInitialized;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnUserListChange();
    void OnControllerListChange();
    void CheckCurrentPlayerState();
    engine::Routine CheckCurrentPlayerStateDelayed();
    void CheckCurrentPlayerStateInternal();
    void OnRequestSignInDone(int userId);
    void CompleteSignOut(int newActiveId);
    void ResetState();
    engine::Routine WaitForRegisterKey();
    bool HasUser(int id);

    static engine::Ref<ProfileManager> _instance;

    // Sole owner of the handler, which is therefore destroyed together with this component.
    std::unique_ptr<AbstractProfileHandler> _profileHandler;
    ProfileStates _state = ProfileStates::NoUser;
    int _activeProfileId = UNASIGNED_USER_ID;
    std::shared_ptr<UserProfileData> _activeUser;
    bool _didInitialize = false;
    engine::RoutineHandle _waitForYButtonTask;
    bool _isCheckCurrentPlayerStateInProgress = false;
    bool _didFocusCalledRegisterController = false;
};
