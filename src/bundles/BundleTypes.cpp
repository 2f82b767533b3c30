/*
 * Describes the bundle runtime's data types to the engine's type registry, pairing a string name
 * with a C++ type, member or method. Content refers to types through these strings, so
 * registration has to come before the first asset, scene or template that uses them is read. The
 * rows go in groups: a table's row struct first, then the asset that holds the table, and the
 * scene components last. The compiler checks the member pointers but not the strings, so a renamed
 * member still needs its old string as long as content uses it.
 */
#include "bundles/BundleTypes.h"

#include "bundles/ABAssetDataManager.h"
#include "bundles/ABLoaderStandalone.h"
#include "bundles/ABRequiredBundleDataManager.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSceneRuntimeManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "bundles/CustomLoadingScreen.h"
#include "bundles/LoadingProgressCanvas.h"
#include "bundles/LoadingScreenActivationOnWait.h"
#include "bundles/SceneSetupEditorData.h"
#include "bundles/ep01/LoadFirstScene.h"
#include "engine/TypeBuilder.h"

// Further calls return at once, so code that is about to load content, such as
// CustomLoadingScreen::Instance, can call this without knowing whether start-up already did.
void RegisterBundleTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the first registration, so a call arriving while the registrations run returns
    // instead of entering the types twice.
    done = true;
    using engine::TypeRegistry;
    // A row type is a Struct: it is stored inside an asset or component and has no identity of its
    // own, unlike the Asset and Component entries.
    TypeRegistry::Struct<ABSceneData>("ABSceneData")
        .Field("SceneName", &ABSceneData::SceneName)
        .Field("OriginalBuildIndex", &ABSceneData::OriginalBuildIndex)
        .Field("OriginalScenePath", &ABSceneData::OriginalScenePath)
        .Field("AssetBundleName", &ABSceneData::AssetBundleName)
        .Field("EpisodeID", &ABSceneData::EpisodeID);
    // Two separate lists are exposed here; a new list in the class stays unknown to content until
    // it gets its own Field row.
    TypeRegistry::Asset<ABSceneDataManager>("ABSceneDataManager")
        .Field("AllSceneDataList", &ABSceneDataManager::AllSceneDataList)
        .Field("InBuildSceneNameList", &ABSceneDataManager::InBuildSceneNameList);

    // The innermost row comes first, then the pack, then the asset, so each level is known before
    // the one that is built around it.
    TypeRegistry::Struct<ABAssetData>("ABAssetData")
        .Field("AssetBundlePath", &ABAssetData::AssetBundlePath)
        .Field("ResourcesPath", &ABAssetData::ResourcesPath);
    TypeRegistry::Struct<ABAssetDataPack>("ABAssetDataPack")
        .Field("AssetBundleName", &ABAssetDataPack::AssetBundleName)
        .Field("ResourceLoadingNames", &ABAssetDataPack::ResourceLoadingNames);
    TypeRegistry::Asset<ABAssetDataManager>("ABAssetDataManager")
        .Field("AssetDataPackList", &ABAssetDataManager::AssetDataPackList);

    // EpisodeID is a field here and in ABSceneData; the two rows are registered independently, so
    // renaming one string leaves the other as it was.
    TypeRegistry::Struct<ABRequiredBundleData>("ABRequiredBundleData")
        .Field("AssetBundleName", &ABRequiredBundleData::AssetBundleName)
        .Field("EpisodeID", &ABRequiredBundleData::EpisodeID);
    TypeRegistry::Asset<ABRequiredBundleDataManager>("ABRequiredBundleDataManager")
        .Field("AllRequiredBundleDataList", &ABRequiredBundleDataManager::AllRequiredBundleDataList);

    // Pairs a platform with a loader template; it is registered ahead of the settings asset that
    // has the per-platform list.
    TypeRegistry::Struct<ABLoaderPerPlatformData>("ABLoaderPerPlatformData")
        .Field("Platform", &ABLoaderPerPlatformData::Platform)
        .Field("ABLoaderTemplate", &ABLoaderPerPlatformData::ABLoaderTemplate);
    // Apart from the loader data, these are switches that content sets. A switch missing here
    // would keep the default from its C++ declaration, whatever the asset says.
    TypeRegistry::Asset<ABSettingsDataManager>("ABSettingsDataManager")
        .Field("UseABSceneLoadPrevention", &ABSettingsDataManager::UseABSceneLoadPrevention)
        .Field("UseCurrentTargetPlatformInEditor", &ABSettingsDataManager::UseCurrentTargetPlatformInEditor)
        .Field("ABLoaderDataInEditor", &ABSettingsDataManager::ABLoaderDataInEditor)
        .Field("ABLoaderPerPlatformDataList", &ABSettingsDataManager::ABLoaderPerPlatformDataList)
        .Field("LogOnDestroyABRuntimeManagers", &ABSettingsDataManager::LogOnDestroyABRuntimeManagers)
        .Field("LogLoadingFromABResources", &ABSettingsDataManager::LogLoadingFromABResources)
        .Field("LogABReadyEvents", &ABSettingsDataManager::LogABReadyEvents)
        .Field("LogLoadSceneNonAsync", &ABSettingsDataManager::LogLoadSceneNonAsync);

    TypeRegistry::Struct<SceneSetupData>("SceneSetupData")
        .Field("ScenePath", &SceneSetupData::ScenePath)
        .Field("IsEnabled", &SceneSetupData::IsEnabled);
    // An Operation exposes a method by name, as Field does for data, so the bulk switch can be
    // invoked on the asset without C++ code calling it.
    TypeRegistry::Asset<SceneSetupEditorData>("SceneSetupEditorData")
        .Field("SceneSetupDataList", &SceneSetupEditorData::SceneSetupDataList)
        .Operation("SetAllScenesEnabledValue", &SceneSetupEditorData::SetAllScenesEnabledValue);

    TypeRegistry::Component<ABRuntimeManager>("ABRuntimeManager")
        .Field("OnAssetBundlesReady", &ABRuntimeManager::OnAssetBundlesReady);
    // The abstract loader is registered before the standalone one, which names it as its base in
    // the next statement.
    TypeRegistry::Component<ABLoaderAbstract>("ABLoaderAbstract");
    TypeRegistry::Component<ABLoaderStandalone>("ABLoaderStandalone").template Base<ABLoaderAbstract>();
    // Registered by name alone: content can place this component and the next one, but finds no
    // fields or operations on them here.
    TypeRegistry::Component<ABSceneRuntimeManager>("ABSceneRuntimeManager");
    TypeRegistry::Component<ABResourcesRuntimeManager>("ABResourcesRuntimeManager");
    // These operations let scene events choose an episode and open its scene by name, without a
    // compiled reference to the manager.
    TypeRegistry::Component<ABRuntimeEpisodeManager>("ABRuntimeEpisodeManager")
        .Operation("SetNewEpisodeID", &ABRuntimeEpisodeManager::SetNewEpisodeID)
        .Operation("LoadSceneForCurrentEpisode", &ABRuntimeEpisodeManager::LoadSceneForCurrentEpisode);
    // The registered name leaves out the namespace, so another episode's class of the same name
    // would need a different string.
    TypeRegistry::Component<VTL_Episode01::LoadFirstScene>("LoadFirstScene")
        .Field("timeOffset", &VTL_Episode01::LoadFirstScene::timeOffset)
        .Operation("LoadLevel", &VTL_Episode01::LoadFirstScene::LoadLevel);

    using VTL_123::CustomLoadingScreen;
    // The running fade's handle and the waiting callbacks are left out because they are run-time
    // state. CurrentFadeState is included, so a screen whose content stores Black completes
    // FadeToBlack at once, without a fade.
    TypeRegistry::Component<CustomLoadingScreen>("CustomLoadingScreen")
        .Field("Canvas", &CustomLoadingScreen::Canvas)
        .Field("CanvasGroup", &CustomLoadingScreen::CanvasGroup)
        .Field("TimeToFade", &CustomLoadingScreen::TimeToFade)
        .Field("CurrentFadeState", &CustomLoadingScreen::CurrentFadeState)
        .Field("LoadingCanvas", &CustomLoadingScreen::LoadingCanvas)
        .Field("LoadingSlider", &CustomLoadingScreen::LoadingSlider)
        .Field("LoadingText", &CustomLoadingScreen::LoadingText)
        .Field("UseFadeValueAsLoadingValue", &CustomLoadingScreen::UseFadeValueAsLoadingValue)
        .Operation("SetLoadingValue", &CustomLoadingScreen::SetLoadingValue);
    using VTL_123::LoadingProgressCanvas;
    // Only the two display references are exposed; the episode number and the progress are worked
    // out in Awake and Update.
    TypeRegistry::Component<LoadingProgressCanvas>("LoadingProgressCanvas")
        .Field("ProgressSlider", &LoadingProgressCanvas::ProgressSlider)
        .Field("ProgressText", &LoadingProgressCanvas::ProgressText);
    using VTL_123::LoadingScreenActivationOnWait;
    using TimedEvent = LoadingScreenActivationOnWait::LoadingTimedEvent;
    // The nested type is registered with its outer class's name and a dot, which keeps the string
    // distinct from any other LoadingTimedEvent. It precedes the component whose list consists of
    // these rows.
    TypeRegistry::Struct<TimedEvent>("LoadingScreenActivationOnWait.LoadingTimedEvent")
        .Field("TriggerTime", &TimedEvent::TriggerTime)
        .Field("OnTrigger", &TimedEvent::OnTrigger)
        .Field("UsesProgress", &TimedEvent::UsesProgress)
        .Field("OnProgressChanged", &TimedEvent::OnProgressChanged)
        .Field("OnChangeToNextEvent", &TimedEvent::OnChangeToNextEvent)
        .Field("OnCleanup", &TimedEvent::OnCleanup);
    TypeRegistry::Component<LoadingScreenActivationOnWait>("LoadingScreenActivationOnWait")
        .Field("LoadingSceneName", &LoadingScreenActivationOnWait::LoadingSceneName)
        .Field("LoadingTimedEventList", &LoadingScreenActivationOnWait::LoadingTimedEventList);
}
