#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/AbstractPerEpisodeLoadProvider.h"
#include "devtools/DeveloperOptionGameSaveButton.h"
#include "devtools/DeveloperOptionPasswordLockTracker.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/KeyCode.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// The developer save loader: a canvas kept across scene loads, hidden until its key sequence is typed,
// listing the save files of the running episode's developer folder and the save texts referenced by the
// save-data asset; a click loads that save into the running episode's framework copy.
class DeveloperOptionSaveRuntimeManager : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "DeveloperOptionSaveManager";

    std::string LauncherSceneName = "Launcher";
    engine::Ref<engine::Canvas> MyCanvas;
    engine::Ref<engine::GameObject> SaveButtonRootTransform;
    std::shared_ptr<engine::Template> SaveButtonTemplate;
    engine::Ref<engine::Text> ToggleKeyText;
    engine::Ref<engine::Text> SaveFileSourcePathText;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::GameObject> NotSetupUIObject;
    engine::Ref<engine::Button> RefreshEpisodeAndSavesButton;
    engine::Ref<DeveloperOptionPasswordLockTracker> LockTracker;
    bool IsUnlocked = false;
    engine::KeyCode CachedToggleKey = engine::KeyCode::None;
    std::string FinalSaveDirectoryPath;
    std::vector<engine::Ref<DeveloperOptionGameSaveButton>> SaveButtonList;
    std::unique_ptr<AbstractPerEpisodeLoadProvider> LoadProvider;
    std::string CurrentEpisodeID;

    // The manager known, else the first in the loaded scenes, else one made from its template.
    static DeveloperOptionSaveRuntimeManager* Instance();
    // Shows the canvas; the lock stays as it is.
    void Show();
    bool IsInLauncher() const;
    void CheckSceneNameForEpisodeChange(const std::string& sceneName);
    void TrySetupEpisodeID();
    void OnButtonClickedSave(const std::string& saveContent, int episodeNumber);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUnlocked();
    void Unsetup();
    void Setup(const std::string& episodeID);
    void CreateSaveData(const std::string& episodeID);
    // False when no button could be made from the template.
    bool AddSaveButton(const std::string& label, std::string saveContent, int episodeNumber);
    void SetCanvasEnabled(bool enabled);

    static inline engine::Ref<DeveloperOptionSaveRuntimeManager> _instance;
    bool _didSetup = false;
    engine::ListenerId _sceneLoadedListener = 0;
};
