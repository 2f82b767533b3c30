/*
 * Picks the loader template for the running platform from the settings asset, with the editor's
 * entry as the fallback. Instance can be null while that asset cannot be loaded, so callers check
 * it.
 */
#include "bundles/ABSettingsDataManager.h"

#include <string>

#include "bundles/BundleTableCache.h"
#include "engine/Log.h"

ABSettingsDataManager* ABSettingsDataManager::Instance() {
    return BundleTableCache<ABSettingsDataManager>::Get("ABSettingsDataManager");
}

std::shared_ptr<engine::Template> ABSettingsDataManager::GetLoaderTemplateForCurrentPlatform() const {
    // With UseCurrentTargetPlatformInEditor left true, the editor goes through the platform list
    // like a player does.
    if (engine::Application::IsEditor() && !UseCurrentTargetPlatformInEditor) {
        return ABLoaderDataInEditor.ABLoaderTemplate;
    }
    const engine::RuntimePlatform platform = engine::Application::Platform();
    for (const ABLoaderPerPlatformData& row : ABLoaderPerPlatformDataList) {
        if (row.Platform == platform) {
            // The first matching row wins, even if its template is empty; the fallback covers only
            // an unlisted platform.
            return row.ABLoaderTemplate;
        }
    }
    engine::Log::Warning("No ABLoader found for platform " +
                         std::string(engine::RuntimePlatformName(platform)) +
                         ", returning ABLoaderDataInEditor");
    return ABLoaderDataInEditor.ABLoaderTemplate;
}
