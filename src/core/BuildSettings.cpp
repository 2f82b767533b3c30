/*
 * Loads the settings asset when it is first asked for and keeps it for later calls. Instance goes
 * through LoadInstance, which registers the type before it asks the resources for the asset, so
 * that the reader knows the fields by then. A failed load leaves the shared pointer empty, and
 * callers have to test the result for null.
 */
#include "core/BuildSettings.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

namespace Tarnwick::Data {

BuildSettings* BuildSettings::Instance() {
    if (_instance == nullptr) {
        LoadInstance();
    }
    // Tested again because the load may have found no asset; while it is missing, every call
    // repeats both the load and the warning.
    if (_instance == nullptr) {
        // Written to the engine log directly: the gated log reads its gates from this very asset.
        engine::Log::Warning("Instance is null");
        return nullptr;
    }
    // Callers only borrow the pointer; ownership stays with _instance.
    return _instance.get();
}

void BuildSettings::LoadInstance() {
    RegisterType();
    _instance = engine::Resources::Load<BuildSettings>(ResourcePath);
}

void BuildSettings::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // The strings are the names content uses for the members beside them, so a renamed string no
    // longer matches values authored under the old name. A member without a line here stays
    // unknown to the asset reader.
    engine::TypeRegistry::Asset<BuildSettings>("BuildSettings")
        .Field("BuildVersion", &BuildSettings::BuildVersion)
        .Field("IsSteamBuild", &BuildSettings::IsSteamBuild)
        .Field("UseSteamCloudSave", &BuildSettings::UseSteamCloudSave)
        .Field("OverridePassedEpisode1", &BuildSettings::OverridePassedEpisode1)
        .Field("OverridePassedEpisode2", &BuildSettings::OverridePassedEpisode2)
        .Field("OverridePassedEpisode3", &BuildSettings::OverridePassedEpisode3)
        .Field("DoLog", &BuildSettings::DoLog)
        .Field("DoLogException", &BuildSettings::DoLogException)
        .Field("DoDraw", &BuildSettings::DoDraw)
        .Field("DoAssert", &BuildSettings::DoAssert)
        .Field("DoBreak", &BuildSettings::DoBreak)
        .Field("ShouldPreventLoading_AsyncLoadScene", &BuildSettings::ShouldPreventLoading_AsyncLoadScene)
        .Field("CompressorPlatforms", &BuildSettings::CompressorPlatforms)
        .Field("CompressorTreshold", &BuildSettings::CompressorTreshold)
        .Field("NpTrophyServiceLabel", &BuildSettings::NpTrophyServiceLabel)
        .Field("ConfineCursor", &BuildSettings::ConfineCursor)
        .Field("CallGameServiceSignInAfterSplashVideos",
               &BuildSettings::CallGameServiceSignInAfterSplashVideos)
        .Field("LauncherSceneSignInRefreshPeriod", &BuildSettings::LauncherSceneSignInRefreshPeriod)
        .Field("TitleIdDec", &BuildSettings::TitleIdDec)
        .Field("HatchPackageName", &BuildSettings::HatchPackageName)
        .Field("NonHatchPackageName", &BuildSettings::NonHatchPackageName)
        .Field("UseAsyncPlayerTemplates", &BuildSettings::UseAsyncPlayerTemplates);
}

}  // namespace Tarnwick::Data
