#pragma once

#include <string>

#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProfileManager;

// Shows the active user's name; meant for the Xbox target, where it also opens the sign-in when the
// register key is pressed.
class UIProfileDisplayPanel : public engine::Component {
public:
    std::string _profilePickerActionName = "OpenProfilePicker";
    engine::Ref<engine::Image> _buttonIconImage;
    engine::Ref<engine::Text> _currentProfileNameText;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void RefreshName();
    void OnActiveProfileChanged(int previousId, int newId);
    void OnProfileManagerInitialized(ProfileManager* manager);
    void OnTargetPlatformChanged(TargetPlatform previous, TargetPlatform current);

    bool _didSubscribeToPMInitialized = false;
    bool _isQuitting = false;
};
