/*
 * Answers which episode a scene starts and where an episode's saves lie, from one asset that is
 * loaded on demand and cached. A failed load is not cached, so the next Instance call tries again.
 * Both lookups walk LoadDataPerEpisodeList in order and stop at the first match, so an earlier row
 * wins over a duplicate.
 */
#include "devtools/DeveloperOptionSaveDataManager.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

DeveloperOptionSaveDataManager* DeveloperOptionSaveDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<DeveloperOptionSaveDataManager>(ResourcePath);
    }
    return _instance.get();
}

std::string DeveloperOptionSaveDataManager::GetEpisodeIDForStartingSceneName(
    const std::string& startingSceneName) const {
    for (const LoadDataPerEpisode& row : LoadDataPerEpisodeList) {
        if (row.EpisodeStartingSceneName == startingSceneName) {
            return row.EpisodeID;
        }
    }
    return {};
}

// Joins the root, PathSuffix and the row's EpisodePathSuffix: with the default PathSuffix and a
// row suffix "Ep2", the result ends in "GameSaveData/Ep2". Although const, it may create a folder
// on disk.
std::string DeveloperOptionSaveDataManager::GetFinalSavePath(const std::string& episodeID) const {
    const std::string root = UseStreamingAssetsPath ? engine::Application::StreamingAssetsPath()
                                                    : engine::Application::PersistentDataPath();
    const std::string folder = engine::FileSystem::Join(root, PathSuffix);
    // Only the shared folder below the persistent-data root is created. The episode's own
    // subfolder is not, so a caller must still check that the returned path exists.
    if (!UseStreamingAssetsPath && !engine::FileSystem::IsFolder(folder)) {
        // A failed creation is logged and the path is returned all the same.
        if (engine::Status s = engine::FileSystem::CreateFolder(folder); !s) {
            engine::Log::Error(s.Message());
        }
    }
    for (const LoadDataPerEpisode& row : LoadDataPerEpisodeList) {
        if (row.EpisodeID == episodeID) {
            // An empty suffix ends the search, even if a later row repeats the id, and leads to
            // the error and the shared folder.
            if (row.EpisodePathSuffix.empty()) {
                break;
            }
            return engine::FileSystem::Join(folder, row.EpisodePathSuffix);
        }
    }
    engine::Log::Error("DevOpsSaveDataManager EpisodeID \"" + episodeID + "\" not found!");
    return folder;
}

void DeveloperOptionSaveDataManager::RegisterType() {
    static bool registered = false;
    // Instance comes here again after a failed load; the flag keeps the registration to a single
    // run.
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    // The two row types are registered ahead of the asset, whose list fields are made of them.
    TypeRegistry::Struct<LoadDataPerEpisode>("DeveloperOptionSaveDataManager.LoadDataPerEpisode")
        .Field("EpisodeID", &LoadDataPerEpisode::EpisodeID)
        .Field("EpisodePathSuffix", &LoadDataPerEpisode::EpisodePathSuffix)
        .Field("EpisodeStartingSceneName", &LoadDataPerEpisode::EpisodeStartingSceneName);
    TypeRegistry::Struct<CustomSaveData>("DeveloperOptionSaveDataManager.CustomSaveData")
        .Field("EpisodeNumber", &CustomSaveData::EpisodeNumber)
        .Field("TextAssets", &CustomSaveData::TextAssets);
    TypeRegistry::Asset<DeveloperOptionSaveDataManager>("DeveloperOptionSaveDataManager")
        .Field("UseStreamingAssetsPath", &DeveloperOptionSaveDataManager::UseStreamingAssetsPath)
        .Field("PathSuffix", &DeveloperOptionSaveDataManager::PathSuffix)
        .Field("LoadDataPerEpisodeList", &DeveloperOptionSaveDataManager::LoadDataPerEpisodeList)
        .Field("InProjectReferencedSaveTextAssetList",
               &DeveloperOptionSaveDataManager::InProjectReferencedSaveTextAssetList);
}
