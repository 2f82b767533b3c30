#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "engine/TextAsset.h"

// Where the developer save loader finds its saves: a folder per episode below "GameSaveData" (of the
// streaming-assets or the persistent-data folder), the scenes that start each episode, and save texts
// referenced from the content. Loaded silently by its name on first use and kept.
class DeveloperOptionSaveDataManager : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "DeveloperOptionSaveDataManager";

    struct LoadDataPerEpisode {
        std::string EpisodeID;
        std::string EpisodePathSuffix;
        std::string EpisodeStartingSceneName;
    };
    struct CustomSaveData {
        std::int32_t EpisodeNumber = 0;
        std::vector<std::shared_ptr<engine::TextAsset>> TextAssets;
    };

    bool UseStreamingAssetsPath = true;
    std::string PathSuffix = "GameSaveData";
    std::vector<LoadDataPerEpisode> LoadDataPerEpisodeList;
    std::vector<CustomSaveData> InProjectReferencedSaveTextAssetList;

    // Nothing when the asset is missing.
    static DeveloperOptionSaveDataManager* Instance();
    // The id of the first row that names this starting scene; empty for none.
    std::string GetEpisodeIDForStartingSceneName(const std::string& startingSceneName) const;
    // The episode's save folder; the root's folder when no row gives one for the id (with an error).
    std::string GetFinalSavePath(const std::string& episodeID) const;
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<DeveloperOptionSaveDataManager>> _instance;
};
