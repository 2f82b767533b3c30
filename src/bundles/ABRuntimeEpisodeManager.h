#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

// Switches the loaded bundles from the episode of the previous new game to the next one before that
// episode's first scene loads.
class ABRuntimeEpisodeManager : public engine::Component {
public:
    static ABRuntimeEpisodeManager* Instance();

    void SetNewEpisodeID(std::int32_t newEpisodeID);
    void LoadSceneForCurrentEpisode(const std::string& sceneName);
    engine::Routine PrepareForLoad(std::int32_t episodeID);

    std::int32_t CurrentEpisodeID = 0;
    std::int32_t LastEpisodeID = -1;

protected:
    void Awake() override;

private:
    engine::Routine LoadSceneForCurrentEpisodeCRT(std::string sceneName);
    engine::Routine UnloadOtherEpisodeAssetBundlesCRT();
    engine::Routine LoadRequiredAssetBundlesCRT();
};
