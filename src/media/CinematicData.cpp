/*
 * Resolves where a movie comes from, either a file under the streaming-assets folder or a clip in
 * an asset bundle, and passes the movie on to the movie manager. TEMP_UseAssetBundles makes the
 * path check pass without a look at MoviePath. Paths leave here with forward slashes, whatever
 * separators the asset or the platform uses.
 */
#include "media/CinematicData.h"

#include <algorithm>
#include <filesystem>

#include "bundles/ABRuntimeManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "media/CrossPlatformMoviePlayerManager.h"

namespace {

void ForwardSlashes(std::string& path) {
    std::replace(path.begin(), path.end(), '\\', '/');
}

}  // namespace

bool CinematicData::IsMoviePathValid() {
    if (TEMP_UseAssetBundles) {
        engine::Log::Error("CinematicData.IsMoviePathValid() - using AB - returning true");
        return true;
    }
    // The rewrite changes the asset object itself, so the error is logged once for a path and
    // later readers of MoviePath see the corrected form.
    if (MoviePath.find('\\') != std::string::npos) {
        engine::Log::Error("Movie Path uses back-slashes! Replacing with forward-slashes instead.");
        ForwardSlashes(MoviePath);
    }
    return false;
}

std::string CinematicData::GetMoviePathStreamingAssets(bool prependFile) const {
    std::string path =
        (std::filesystem::path(engine::Application::StreamingAssetsPath()) / MoviePath).string();
    if (prependFile) {
        path = "file:///" + path;
    }
    // Conversion comes last because joining may itself add a back-slash on Windows: "C:/Game/Data"
    // and "intro\one.mp4" end up as "C:/Game/Data/intro/one.mp4".
    ForwardSlashes(path);
    return path;
}

std::shared_ptr<engine::VideoClip> CinematicData::TEMP_GetABClip() const {
    ABRuntimeManager* runtime = ABRuntimeManager::Instance();
    // The bundle has to be loaded before the clip can be asked for by its name in that bundle.
    runtime->LoadAssetBundleFromFile(TEMP_AssetBundleName,
                                     ABRuntimeManager::BundleNameToBundlePath(TEMP_AssetBundleName));
    return runtime->LoadGetAsset<engine::VideoClip>(TEMP_AssetBundleVideoClipName, TEMP_AssetBundleName);
}

void CinematicData::Play() {
    engine::Log::Error("TODO Show Cinematic");
    if (CrossPlatformMoviePlayerManager* manager = CrossPlatformMoviePlayerManager::Instance()) {
        // For an object that no shared_ptr owns, lock() gives null where shared_from_this() would
        // throw; the manager then logs the null request and ends it.
        manager->ShowCinematic(weak_from_this().lock());
    }
}

void CinematicData::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Asset<CinematicData>("CinematicData")
        .Field("MoviePath", &CinematicData::MoviePath)
        .Field("MovieDuration", &CinematicData::MovieDuration)
        .Field("IsSkippable", &CinematicData::IsSkippable)
        .Field("AudioVolume", &CinematicData::AudioVolume)
        .Field("Clip", &CinematicData::Clip)
        .Field("TEMP_UseAssetBundles", &CinematicData::TEMP_UseAssetBundles)
        .Field("TEMP_AssetBundleName", &CinematicData::TEMP_AssetBundleName)
        .Field("TEMP_AssetBundleVideoClipName", &CinematicData::TEMP_AssetBundleVideoClipName)
        .Operation("Play", &CinematicData::Play);
}
