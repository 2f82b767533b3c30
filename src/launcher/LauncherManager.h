#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// The launcher scene's root: hides the sub-screens when the scene opens, loads the shared options into
// the settings screen, makes the back key close the top menu or quit, and quits once through the
// application's quit gate.
class LauncherManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> LauncherLoadUI;
    engine::Ref<engine::GameObject> ChooseEpisodeUI;
    engine::Ref<engine::GameObject> LauncherSettingsUI;
    engine::Ref<engine::GameObject> EpScreenBlockObject;
    bool _isInQuitting = false;

    // Quits once every save has been flushed; a second request while one is pending is refused.
    void QuitGame();
    // A plain scene load for buttons; ignored while a start or continue of the launcher is under way.
    void LoadScene(std::string sceneName);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine QuitWhenAllowed();
};
