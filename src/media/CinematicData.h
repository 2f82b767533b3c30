#pragma once

#include <memory>
#include <string>

#include "engine/DataAsset.h"
#include "engine/VideoClip.h"

// One movie: its file under the streaming-assets folder, its clip, how long it lasts and whether it can be
// skipped.
class CinematicData : public engine::DataAsset, public std::enable_shared_from_this<CinematicData> {
public:
    std::string MoviePath;
    // Seconds of real time from the moment the player is ready; the clip's own end is not watched.
    float MovieDuration = 0.0f;
    bool IsSkippable = true;
    float AudioVolume = 1.0f;
    std::shared_ptr<engine::VideoClip> Clip;
    bool TEMP_UseAssetBundles = false;
    std::string TEMP_AssetBundleName = "ABName";
    std::string TEMP_AssetBundleVideoClipName = "ABClipPath";

    // Answers false unless the clip comes from a bundle; rewrites a MoviePath written with back-slashes.
    bool IsMoviePathValid();
    std::string GetMoviePathStreamingAssets(bool prependFile) const;
    // The clip of the bundle named by the TEMP fields, loading that bundle; nothing when either is missing.
    std::shared_ptr<engine::VideoClip> TEMP_GetABClip() const;
    // Shows this movie through the movie manager.
    void Play();

    static void RegisterType();
};
