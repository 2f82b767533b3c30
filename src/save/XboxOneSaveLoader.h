/*
 * Answers the save loader interface with fixed values and empty bodies, so a caller gets a
 * definite reply from the queries but no callback from Save or Load. Beside that interface it
 * declares the suspend, resume and profile steps, which work on the flags below.
 */
#pragma once

#include <functional>
#include <queue>

#include "engine/Routine.h"
#include "save/AbstractSaveLoader.h"

// Console back-end shell: the platform storage behind it is not part of this system, so it stores
// nothing, never reports initialisation and is never created by the save manager.
class XboxOneSaveLoader : public AbstractSaveLoader {
public:
    // Marks the absence of a user; OnInitialActiveProfileSet ignores this id.
    static constexpr int UNASIGNED_USER_ID = -2;

    ~XboxOneSaveLoader() override;

    bool IsSaveLoaderEnabledForCurrentUser() override { return true; }
    // Together with the next method this tells a caller that write permission applies and is not
    // granted.
    bool UseSaveWritePermission() override { return true; }
    bool GetSaveWritePermission() override { return false; }
    // The result callback is dropped uncalled, so no caller may wait for it; the same holds for
    // Load.
    void Save(const std::string&, const std::string&, std::function<void(SaveLoadResultType)>) override {}
    void Load(const std::string&, std::function<void(std::optional<std::string>)>) override {}
    // An empty optional means no stored text, whatever the key.
    std::optional<std::string> ForceLoad(const std::string&) override { return std::nullopt; }
    void Delete(const std::string&) override {}
    void Clear() override {}
    // The first callback is not kept, so initialisation is never announced; the second is stored.
    void Setup(std::function<void()> onInitializedDoneCallback,
               std::function<void(bool)> onStorageContextChanged) override;
    void Unsetup() override {}

    void FinalizeSetup();
    void OnInitialActiveProfileSet(int newProfileId, int previousProfileId);
    void OnResume();
    bool SuspendCheck();
    engine::Routine OnSuspendCallback();
    engine::Routine WaitWhileConstrained(std::function<void()> action);
    void SetupUserId() {}
    void InitializeStorage() {}
    void OnSuspend() {}
    void CleanupStorage() {}

private:
    void OnActiveProfileChanged(int previousProfileId, int newProfileId);

    // Set by FinalizeSetup, and tells the destructor that a listener has to be removed.
    bool _didSetup = false;
    bool _shouldSuspend = false;
    bool _readyToSuspend = false;
    bool _didPass = false;
    bool _isInitialUserSetCalled = false;
    bool _isWaitWindowShowed = false;
    bool _isInitializeStarted = false;
    std::queue<std::function<void()>> _delayedLoadActions;
    std::queue<std::function<void()>> _delayedSaveActions;
    std::function<void(bool)> _onStorageContextChanged;
};
