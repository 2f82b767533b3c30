/*
 * Tracks suspend and initial-user flags and listens for profile changes between FinalizeSetup and
 * destruction. Setup stores only the storage-context callback.
 */
#include "save/XboxOneSaveLoader.h"

#include "engine/Log.h"
#include "engine/Waits.h"
#include "save/ProfileManager.h"

namespace {
using Listener = Brindlemark::SafeEventListener<int, int>;
}

XboxOneSaveLoader::~XboxOneSaveLoader() {
    // Only FinalizeSetup adds the listener, so an object that never got that far has nothing to
    // remove.
    if (_didSetup) {
        ProfileManager::OnActiveProfileRequestCompleteWithChange.RemoveListener(
            Listener::Bind<&XboxOneSaveLoader::OnActiveProfileChanged>(this));
    }
}

void XboxOneSaveLoader::Setup(std::function<void()>, std::function<void(bool)> onStorageContextChanged) {
    _onStorageContextChanged = std::move(onStorageContextChanged);
}

void XboxOneSaveLoader::FinalizeSetup() {
    ProfileManager::OnActiveProfileRequestCompleteWithChange.AddListener(
        Listener::Bind<&XboxOneSaveLoader::OnActiveProfileChanged>(this));
    _didSetup = true;
}

void XboxOneSaveLoader::OnActiveProfileChanged(int, int) {}

// The new id comes first here, while OnActiveProfileChanged takes the previous one first; both are
// plain ints, so the compiler won't catch a swap.
void XboxOneSaveLoader::OnInitialActiveProfileSet(int newProfileId, int) {
    if (newProfileId != UNASIGNED_USER_ID) {
        _isInitialUserSetCalled = true;
    }
}

void XboxOneSaveLoader::OnResume() {
    _shouldSuspend = false;
    _readyToSuspend = false;
}

bool XboxOneSaveLoader::SuspendCheck() {
    // Readiness is recorded only while a suspend is wanted, and OnResume clears both flags.
    if (_shouldSuspend) {
        _readyToSuspend = true;
    }
    return _shouldSuspend;
}

engine::Routine XboxOneSaveLoader::OnSuspendCallback() {
    engine::Log::Error("XboxOneSaveLoader :- ON SUSPEND CALLBACK");
    co_return;
}

engine::Routine XboxOneSaveLoader::WaitWhileConstrained(std::function<void()> action) {
    // The action runs on the next frame at the earliest, never inside the call that starts the
    // routine.
    co_await engine::NextFrame{};
    if (action) {
        action();
    }
}
