/*
 * Looks a scene up by name and returns the number stored in its row: a row with OriginalBuildIndex
 * 7 gives 7, whatever index the engine reports. An unloaded table counts as a missing row.
 */
#include "bundles/ABSceneUtilities.h"

#include "bundles/ABSceneDataManager.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"
#include "engine/Scene.h"

std::int32_t ABSceneUtilities::ABbuildIndex(const engine::Scene& scene) {
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    if (const ABSceneData* record = table != nullptr ? table->GetDataForScene(scene.Name()) : nullptr) {
        return record->OriginalBuildIndex;
    }
    engine::Log::Error("ABbuildIndex - scene name not found in ABSceneDataManager " +
                       BundleText::Quoted(scene.Name()));
    return scene.BuildIndex();
}
