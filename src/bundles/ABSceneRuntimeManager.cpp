/*
 * Routes scene loads by asking the scene table where a scene lives. A scene in the build list goes
 * straight to the engine; another one first has its bundle opened through ABRuntimeManager,
 * because the engine call that follows works by name alone. The single instance is held in
 * Stored(), and storing it also rebuilds the table's lookups. Asynchronous loads pass through
 * OrFailed, so callers can test the result with IsFailedOperation instead of checking for null.
 */
#include "bundles/ABSceneRuntimeManager.h"

#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSceneUtilities.h"
#include "bundles/ABSettingsDataManager.h"
#include "bundles/BundleManagerLifecycle.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// A static inside the function is built on the first call, so early callers do not depend on the
// initialization order of other source files.
engine::Ref<ABSceneRuntimeManager>& Stored() {
    static engine::Ref<ABSceneRuntimeManager> stored;
    return stored;
}

}  // namespace

// Looks for an existing manager before making one. The second test is needed because the search
// may store nothing.
ABSceneRuntimeManager* ABSceneRuntimeManager::Instance() {
    if (!Stored()) {
        SetInstance(engine::Object::FindObjectOfType<ABSceneRuntimeManager>(true));
    }
    if (!Stored()) {
        SetInstance(BundleManagerLifecycle::FindOrCreate<ABSceneRuntimeManager>("ABSceneRuntimeManager"));
    }
    return Stored().Get();
}

void ABSceneRuntimeManager::SetInstance(ABSceneRuntimeManager* manager) {
    Stored() = manager;
    // The table may fail to load; the manager is stored all the same, and the lookups are then
    // left to be built by the first query.
    if (ABSceneDataManager* table = ABSceneDataManager::Instance()) {
        table->RebuildRuntimeCollections();
    }
}

void ABSceneRuntimeManager::Awake() {
    // Must come before KeepInstance: with the slot still empty, the first manager would not match
    // the stored instance and would be destroyed as a duplicate.
    if (!Stored()) {
        SetInstance(this);
    }
    BundleManagerLifecycle::KeepInstance(*this, Stored().Get(),
                                         " AB WARNING - Destroying Duplicate ABSceneRuntimeManager");
}

void ABSceneRuntimeManager::OnDestroy() {
    BundleManagerLifecycle::ReportDestroyed("ABSceneRuntimeManager");
}

bool ABSceneRuntimeManager::PrepareBundleScene(const std::string& sceneName) {
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    const ABSceneData* record = table != nullptr ? table->GetDataForScene(sceneName) : nullptr;
    if (record == nullptr) {
        engine::Log::Error(" AB ERROR - No scene data for scene name " + BundleText::Quoted(sceneName));
        return false;
    }
    if (!record->IsInAssetBundle()) {
        engine::Log::Error(" AB ERROR - Scene " + BundleText::Quoted(sceneName) +
                           " is not in the bundle nor in the build");
        return false;
    }
    // Copied, so the name does not depend on the table row while the bundle loads.
    const std::string bundleName = record->AssetBundleName;
    ABRuntimeManager* runtime = ABRuntimeManager::Instance();
    runtime->LoadAssetBundleFromFile(bundleName, ABRuntimeManager::BundleNameToBundlePath(bundleName));
    // The load returns nothing, so success is judged by whether the scene is now registered. This
    // catches both a bundle that did not open and one that opened without this scene.
    if (!runtime->HasLoadedSceneName(sceneName)) {
        engine::Log::Error(" AB ERROR - Scene " + BundleText::Quoted(sceneName) +
                           " has listed asset bundle " + BundleText::Quoted(bundleName) +
                           " but no scene inside");
        return false;
    }
    return true;
}

void ABSceneRuntimeManager::LoadScene(const std::string& sceneName, engine::LoadSceneMode mode) {
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    if (settings != nullptr && settings->LogLoadSceneNonAsync) {
        engine::Log::Error("AB SceneRuntimeManager ----------------- LOAD SCENE NON ASYNC");
    }
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    // The order matters: a scene in the build list short-circuits the test and no bundle is
    // opened. Without a table, PrepareBundleScene logs the missing scene data and returns false,
    // so nothing is loaded.
    if ((table != nullptr && table->IsSceneNameInBuild(sceneName)) || PrepareBundleScene(sceneName)) {
        engine::SceneManager::LoadScene(sceneName, mode);
    }
}

void ABSceneRuntimeManager::LoadScene(int sceneNumber, engine::LoadSceneMode mode) {
    engine::Log::Error("----------------- LOAD SCENE NON ASYNC");
    engine::Log::Error(
        "@abtodo LoadScene(int) not yet AB implemeted, will call SceneManager.LoadScene directly");
    engine::SceneManager::LoadScene(sceneNumber, mode);
}

std::shared_ptr<engine::AsyncOperation> ABSceneRuntimeManager::LoadSceneAsync(const std::string& sceneName,
                                                                              engine::LoadSceneMode mode) {
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    if (table == nullptr || !table->IsSceneNameInBuild(sceneName)) {
        engine::Log::Error(
            "@abtodo LoadSceneAsync(string) not yet AB implemeted, will call mock non-async Asset Bundle "
            "Load "
            "implementation");
        // Has to finish before the engine is asked for the scene below. Its result is not used:
        // the engine is asked either way, and OrFailed covers a refusal.
        PrepareBundleScene(sceneName);
    }
    return OrFailed(engine::SceneManager::LoadSceneAsync(sceneName, mode));
}

std::shared_ptr<engine::AsyncOperation> ABSceneRuntimeManager::LoadSceneAsync(int sceneNumber,
                                                                              engine::LoadSceneMode mode) {
    engine::Log::Error(
        "@abtodo LoadSceneAsync(int) not yet AB implemeted, will call SceneManager.LoadSceneAsync directly");
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    // Here the number is a position in the scene table. With 3 rows, number 1 becomes the second
    // row's name and takes the path by name; number 5 gives an empty name and goes to the engine
    // as a build index. A table that did not load ends the same way.
    const std::string sceneName =
        table != nullptr ? table->GetNameForSceneNumber(sceneNumber) : std::string();
    if (!sceneName.empty()) {
        return LoadSceneAsync(sceneName, mode);
    }
    engine::Log::Error("No scene name found for sceneNumber " +
                       BundleText::Quoted(std::to_string(sceneNumber)) +
                       ", calling SceneManager.LoadSceneAsync by build index instead");
    return OrFailed(engine::SceneManager::LoadSceneAsync(sceneNumber, mode));
}

std::shared_ptr<engine::AsyncOperation> ABSceneRuntimeManager::OrFailed(
    std::shared_ptr<engine::AsyncOperation> operation) {
    if (operation) {
        return operation;
    }
    // The framework drives the operation it gets back; a finished one that never reached full progress
    // lets it see the failure instead of dereferencing nothing.
    auto failed = std::make_shared<engine::AsyncOperation>();
    failed->Complete();
    // Set after Complete so that zero is the final progress, whatever Complete does to it;
    // IsFailedOperation relies on a value below 1.
    failed->SetProgress(0.0f);
    return failed;
}

bool ABSceneRuntimeManager::IsFailedOperation(const engine::AsyncOperation& operation) {
    return operation.IsDone() && operation.Progress() < 1.0f;
}

// Goes directly to the engine, so no bundle is opened here. Without an active scene it does
// nothing.
void ABSceneRuntimeManager::ReloadActiveScene() {
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        engine::SceneManager::LoadScene(active->Name());
    }
}

// Gives -1 when no scene is active. Otherwise the number is the row's OriginalBuildIndex, or the
// engine's own index for a scene the table does not list.
std::int32_t ABSceneRuntimeManager::GetCurrentSceneNumber() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr ? ABSceneUtilities::ABbuildIndex(*active) : -1;
}

// Asks the engine to unload the scene only; the bundle it came from stays registered with
// ABRuntimeManager.
void ABSceneRuntimeManager::UnloadScene(const std::string& sceneName) {
    engine::SceneManager::UnloadSceneAsync(sceneName);
}

void ABSceneRuntimeManager::UnloadScene(int sceneNumber) {
    engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneByBuildIndex(sceneNumber));
}
