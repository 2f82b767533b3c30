#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// The launcher's new-game screen: starts an episode from its first scene, after a warning when a new
// game would overwrite the episode's autosave.
class ChooseEpisodeUIManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> AutosaveWarningPanel;
    engine::Ref<engine::GameObject> FullScreenBackButton;
    std::string Ep01SceneName;
    std::string Ep02SceneName;
    std::string Ep03SceneName;
    std::string Ep04SceneName;
    int _chosenEpisodeIndex = -1;

    // From the main screen: opens this screen for a new game of the episode.
    void SetupEpisodeIndexNewGame(int episodeIndex);
    // The same choice made within this screen.
    void ChooseEpisode(int episodeIndex);
    // Starts the chosen episode (the warning's confirmation). Like the two above, ignored while any
    // start or continue of the launcher is under way.
    void LaunchChosenEpisode();
    // Closes the warning.
    void BackToMenu();

    // Whether the episode has an autosave, whatever the extension it was written with.
    static bool HasAutosave(int episodeIndex);
    bool IsLaunching() const;

protected:
    void Awake() override;

private:
    void OnFadedToBlack(int episode);
    engine::Routine LoadChosenEpisode(int episode);
    const std::string& FirstSceneOf(int episode) const;
    void ComeBack();
};
