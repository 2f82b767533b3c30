/*
 * Logs a manager's destruction only if the settings loaded and their switch is on; otherwise it
 * stays silent.
 */
#include "bundles/BundleManagerLifecycle.h"

#include "bundles/ABSettingsDataManager.h"

void BundleManagerLifecycle::ReportDestroyed(std::string_view className) {
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    if (settings != nullptr && settings->LogOnDestroyABRuntimeManagers) {
        engine::Log::Error(std::string(className) + " OnDestroy!");
    }
}
