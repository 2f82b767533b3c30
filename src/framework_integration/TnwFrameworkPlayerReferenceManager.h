#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

class CustomPlayerReferenceHolder;

// Puts an episode's player characters, inventory and menus into its framework copy before the episode
// starts or a save of it loads: loads the episode's player-reference scene additively, copies its holder's
// references into the copy and clears those of the other copies, so that one episode's assets are held
// at a time. Lives with the scene it was made in.
class TnwFrameworkPlayerReferenceManager : public engine::Component {
public:
    static constexpr const char* ForcedObjectName = "TnwQvPlayerReferenceManager_Forced";

    std::vector<std::string> PlayerEpisodeIdSceneNames;

    // The manager found in the loaded scenes or a new forced one, initialised on first use.
    static TnwFrameworkPlayerReferenceManager* Instance();

    // Prepares episode 1 to 4; IsFinished turns true when its references are in place.
    void LoadPlayersForEpisode(int episodeID);
    bool IsFinished() const { return _isFinished; }

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void SetupPlayers(int episodeID, const CustomPlayerReferenceHolder& refHolder);
    static void ClearSettingsManager(int episodeID);
    engine::Routine CRTLoad();
    void SceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void SceneUnloaded(engine::Scene& scene);
    static void UnloadUnusedAssetsAndCollect();

    static inline engine::Ref<TnwFrameworkPlayerReferenceManager> _instance;

    bool _isFinished = false;
    int _episodeID = -1;
    std::string _sceneNameWaitingToLoad;
    engine::ListenerId _loadedListener = 0;
    engine::ListenerId _unloadedListener = 0;
};
