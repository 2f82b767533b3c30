#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"

namespace Tarnwick::Data {

// The switches a build is made with: version label, logging gates, episode-completed overrides,
// game-services sign-in, player-reference injection, compressor platforms, console and store ids.
// Authored with the game and loaded once, by name, from the resources.
class BuildSettings : public engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "BuildSettings";

    std::string BuildVersion = "0.xy_dd_mm_yyyy";
    bool IsSteamBuild = false;
    bool UseSteamCloudSave = false;
    bool OverridePassedEpisode1 = false;
    bool OverridePassedEpisode2 = false;
    bool OverridePassedEpisode3 = false;
    bool DoLog = false;
    bool DoLogException = true;
    bool DoDraw = false;
    bool DoAssert = false;
    bool DoBreak = false;
    bool ShouldPreventLoading_AsyncLoadScene = false;
    std::vector<engine::RuntimePlatform> CompressorPlatforms{engine::RuntimePlatform::PS4};
    float CompressorTreshold = -24.0f;
    std::uint32_t NpTrophyServiceLabel = 0;
    bool ConfineCursor = true;
    bool CallGameServiceSignInAfterSplashVideos = false;
    float LauncherSceneSignInRefreshPeriod = 1.0f;
    std::uint32_t TitleIdDec = 0;
    std::string HatchPackageName = "com.tarnwick.vantrell.hatch";
    std::string NonHatchPackageName = "com.tarnwick.vantrell";
    bool UseAsyncPlayerTemplates = true;

    // The asset, loaded on first use; nothing, with the warning "Instance is null", while it is
    // missing (looked for again on the next call).
    static BuildSettings* Instance();
    static void LoadInstance();
    // Makes the type known to the asset reader; done by LoadInstance, more calls do nothing.
    static void RegisterType();

private:
    static inline engine::ClassState<std::shared_ptr<BuildSettings>> _instance;
};

}  // namespace Tarnwick::Data
