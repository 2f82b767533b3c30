#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkLevelData.h"
#include "adventure/FrameworkOptionsJson.h"
#include "adventure/FrameworkOptionsValues.h"
#include "adventure/FrameworkPlayerData.h"
#include "engine/Asset.h"
#include "engine/AsyncOperation.h"
#include "engine/ClassState.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace adventure {

template <class E>
class FrameworkHotspot;
struct FrameworkButton;

// The hook table of one framework copy: every place where the copy calls out of the framework.
// Each hook starts with a working default on the engine alone; the system's integration code
// (src/framework_integration/epNN) replaces hooks at start-up, and Reset() puts the defaults
// back (tests). Hooks:
//   resources     resourcesLoad (references, persistent engine, action-list runner, music
//                 engine, slot image, drag collider, lip-sync), speechLoad (speech audio),
//                 unloadUnusedAssets (episode 4's asset loader)
//   scenes        loadScene / loadSceneAsync / unloadScene by name and by number,
//                 currentSceneNumber, sceneNumber (a scene's number), scenesReady (the wait of
//                 a change through the loading scene)
//   persistence   makePersistent (objects kept across scene loads)
//   options       the key store (hasKey, getString, setString, deleteKey, getInt, setInt),
//                 optionsToText / optionsFromText (the stored options record), optionsSaved
//                 (after every options save), languageNumberChanged (episode 1)
//   saves         transferMarker, convertTransferredSave and transferredLoadFinished (episodes
//                 1 to 3: a save text ending with the marker was transferred and is converted),
//                 saveFailed (a save file's text could not be written to its path)
//   text          localeText (episode 1's texts by key), translateSaveLabel
//   interaction   hotspotClicked (episode 1's click of a hotspot button)
//   characters    sortingOrderTieBreak (episode 1, after a sorting-map follower set its children's
//                 orders), hintCharacterObject (episode 1's hint character, which speaks hint lines)
//   pause         pauseFramework (episode 4 pauses and releases through the application)
//   input         timeSinceLastAction (the click test of the input-check action, episodes 2-4)
template <class E>
struct FrameworkSeams {
    using Players = std::vector<FrameworkPlayerData<E>>;
    using Levels = std::vector<FrameworkLevelData<E>>;

    std::function<std::shared_ptr<engine::Asset>(std::string_view path)> resourcesLoad =
        [](std::string_view path) { return engine::Resources::Load(path); };
    std::function<std::shared_ptr<engine::Asset>(std::string_view path)> speechLoad =
        [](std::string_view path) { return engine::Resources::Load(path); };
    std::function<void()> unloadUnusedAssets = [] { engine::Resources::UnloadUnusedAssets(); };

    std::function<void(std::string_view name, engine::LoadSceneMode mode)> loadSceneByName =
        [](std::string_view name, engine::LoadSceneMode mode) {
            engine::SceneManager::LoadScene(name, mode);
        };
    std::function<void(int number, engine::LoadSceneMode mode)> loadSceneByNumber =
        [](int number, engine::LoadSceneMode mode) { engine::SceneManager::LoadScene(number, mode); };
    std::function<std::shared_ptr<engine::AsyncOperation>(std::string_view name)> loadSceneAsyncByName =
        [](std::string_view name) { return engine::SceneManager::LoadSceneAsync(name); };
    std::function<std::shared_ptr<engine::AsyncOperation>(int number)> loadSceneAsyncByNumber =
        [](int number) { return engine::SceneManager::LoadSceneAsync(number); };
    std::function<void(std::string_view name)> unloadSceneByName = [](std::string_view name) {
        engine::SceneManager::UnloadSceneAsync(name);
    };
    std::function<void(int number)> unloadSceneByNumber = [](int number) {
        engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneByBuildIndex(number));
    };
    std::function<int()> currentSceneNumber = [] {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->BuildIndex() : -1;
    };
    std::function<int(const engine::Scene& scene)> sceneNumber = [](const engine::Scene& scene) {
        return scene.BuildIndex();
    };
    std::function<bool(std::string_view name, int number)> scenesReady = [](std::string_view, int) {
        return true;
    };

    std::function<void(engine::GameObject& object)> makePersistent = [](engine::GameObject& object) {
        engine::Object::KeepAcrossLoads(&object);
    };

    std::function<bool(std::string_view key)> hasKey = [](std::string_view key) {
        return engine::Prefs::HasKey(key);
    };
    std::function<std::string(std::string_view key)> getString = [](std::string_view key) {
        return engine::Prefs::GetString(key);
    };
    std::function<void(std::string_view key, std::string_view value)> setString =
        [](std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); };
    std::function<void(std::string_view key)> deleteKey = [](std::string_view key) {
        engine::Prefs::DeleteKey(key);
    };
    std::function<int(std::string_view key)> getInt = [](std::string_view key) {
        return engine::Prefs::GetInt(key);
    };
    std::function<void(std::string_view key, int value)> setInt = [](std::string_view key, int value) {
        engine::Prefs::SetInt(key, value);
    };
    std::function<std::string(const FrameworkOptionsValues& values)> optionsToText =
        FrameworkOptionsJson::ToText;
    std::function<std::optional<FrameworkOptionsValues>(std::string_view text)> optionsFromText =
        FrameworkOptionsJson::FromText;
    std::function<void(const FrameworkOptionsValues& values)> optionsSaved =
        [](const FrameworkOptionsValues&) {};
    std::function<void(int oldNumber, int newNumber)> languageNumberChanged = [](int, int) {};

    std::string transferMarker = "VTLStandaloneEpisodeSaveFile";
    std::function<void(Players& playerData, Levels& allLevelData)> convertTransferredSave = [](Players&,
                                                                                               Levels&) {};
    std::function<void()> transferredLoadFinished = [] {};
    std::function<void(const std::string& path, const std::string& text)> saveFailed =
        [](const std::string&, const std::string&) {};

    std::function<std::string(std::string_view key)> localeText = [](std::string_view key) {
        return std::string(key);
    };
    std::function<std::string(std::string_view label)> translateSaveLabel = [](std::string_view label) {
        return std::string(label);
    };

    std::function<void(FrameworkHotspot<E>& hotspot, const FrameworkButton& button)> hotspotClicked =
        [](FrameworkHotspot<E>&, const FrameworkButton&) {};

    std::function<void()> sortingOrderTieBreak = [] {};
    std::function<engine::GameObject*()> hintCharacterObject = []() -> engine::GameObject* {
        return nullptr;
    };

    // Empty: the copy pauses and restores its own state handler.
    std::function<void(bool pause)> pauseFramework;

    std::function<float()> timeSinceLastAction = [] { return std::numeric_limits<float>::infinity(); };

    static FrameworkSeams& Get() {
        static engine::ClassState<FrameworkSeams> seams;
        return seams;
    }
    static void Reset() { Get() = FrameworkSeams(); }
};

}  // namespace adventure
