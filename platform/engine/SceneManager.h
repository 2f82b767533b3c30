#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EventList.h"
#include "engine/SceneSource.h"
#include "engine/Status.h"

namespace engine {

class AsyncOperation;
class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Loads and unloads scenes. Scenes come from the build list (the content's "BuildList.txt",
// scene files "Scenes/<name>.json") or from added sources (content bundles).
// A load requested with LoadScene completes at the start of the next frame; LoadSceneAsync returns
// an operation that reads the scene in the next frame (progress 0.9) and then, when activation is
// allowed, builds it in that or a later frame (progress 1, done). Requests complete in order; one
// whose activation is held holds those behind it.
// Completing a load: in single mode every loaded scene but the kept-across-loads scene is unloaded
// (unloaded notifications), the new scene becomes active, its objects are awake and enabled, then
// the active-scene-changed and the loaded notifications are raised. Additive loads raise only the
// loaded notification.
class SceneManager {
public:
    static constexpr std::string_view kBuildListFile = "BuildList.txt";
    static constexpr std::string_view kScenesFolder = "Scenes";
    static constexpr std::string_view kKeptSceneName = "KeptAcrossLoads";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Reads the build list of a content folder; errors name the file and line.
    Status ReadBuildList(const std::string& contentFolder);

    static int SceneCountInBuildSettings();
    // Empty when out of range.
    static std::string SceneNameByBuildIndex(int buildIndex);
    // -1 when the name is not in the build list.
    static int BuildIndexOf(std::string_view name);
    // In the build list or in a source.
    static bool CanLoad(std::string_view name);
    // Reads and checks a scene document without building it into the runtime.
    static Status Validate(std::string_view name);

    // False, with an error logged, when no scene has that name.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Nothing, with an error logged, when no scene has that name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Nothing, with an error logged, for a scene that is not loaded or is the last one loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    // An empty loaded scene made in code.
    static Scene* CreateScene(std::string name);
    static Scene* GetActiveScene();
    // The active scene, or a new empty one when none is loaded (where code-made objects go).
    static Scene* ActiveOrDefault();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // Loaded scenes, in load order, without the kept-across-loads scene.
    static std::size_t SceneCount();
    static Scene* GetSceneAt(std::size_t index);
    static std::vector<Scene*> LoadedScenesWithKept();
    static Scene* KeptScene();
    // Moves a root object (and its tree) to another loaded scene.
    static void MoveToScene(GameObject* root, Scene* scene);

    static EventList<Scene&, LoadSceneMode>& SceneLoaded();
    static EventList<Scene&>& SceneUnloaded();
    // (previous active scene, new active scene)
    static EventList<Scene&, Scene&>& ActiveSceneChanged();

    static void AddSource(SceneSource* source);
    static void RemoveSource(SceneSource* source);

    // The load phase of a frame: completes the pending requests that can complete.
    void ProcessPending();
    // Unloads every scene with its callbacks (shutdown).
    void UnloadAll();

private:
    struct Request {
        enum class Kind { Load, Unload } kind;
        std::string name;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        Scene* target = nullptr;
        std::shared_ptr<AsyncOperation> operation;
        bool read = false;
        Status status = Status::Ok();
        nlohmann::json document;
        std::string origin;
    };

    static SceneManager& Instance();
    std::optional<SceneText> ReadSceneText(std::string_view name) const;
    std::shared_ptr<AsyncOperation> Enqueue(std::string_view name, LoadSceneMode mode);
    void Complete(Request& request);
    void CompleteLoad(Request& request);
    void CompleteUnload(Scene& scene);
    void Unload(Scene& scene);
    // Destroys the scene's objects now, root by root with their callbacks, and marks it not loaded.
    static void DestroyRoots(Scene& scene);
    void SetActive(Scene* scene);
    Scene* NewScene(std::string name, std::string origin, int buildIndex);

    std::string contentFolder_;
    std::vector<std::string> buildList_;
    std::vector<SceneSource*> sources_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // every scene of the run
    std::vector<Scene*> loaded_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;
    std::unique_ptr<Scene> none_;  // stands for "no scene" in notifications
    std::deque<Request> pending_;
    EventList<Scene&, LoadSceneMode> loadedEvent_;
    EventList<Scene&> unloadedEvent_;
    EventList<Scene&, Scene&> activeChangedEvent_;
};

}  // namespace engine
