#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventure/EngineVersionHandler.h"
#include "adventure/FrameworkLevelStorage.h"
#include "adventure/FrameworkSceneInfo.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/SubScene.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace adventure {

// Changes the copy's scene by name or number, keeps the scene the player came from, stores and
// restores each scene's state, and keeps the list of open sub-scenes.
template <class E>
class FrameworkSceneChanger : public engine::Component {
public:
    FrameworkSceneInfo<E> previousSceneInfo;

    // How far the last change has loaded its scene: 0 from the start of a change, the next scene's
    // load progress while the loading scene shows (0.9 once it waits for its activation), 1 once the
    // next scene has loaded in single mode.
    float GetLoadingProgress() const { return loadingProgress_; }

    FrameworkSceneInfo<E> GetCurrentSceneInfo() const {
        return {EngineVersionHandler<E>::GetCurrentSceneName(),
                EngineVersionHandler<E>::GetCurrentSceneNumber()};
    }

    // Stores the current scene's state, then waits until the system has the next scene's
    // content ready and opens it. Through the loading scene (when the settings name one), the
    // loading scene opens first and the next scene loads in the background from there.
    void ChangeScene(const FrameworkSceneInfo<E>& next, bool saveRoomData = true, bool forceReload = false,
                     bool throughLoadingScene = false) {
        const auto current = GetCurrentSceneInfo();
        if (saveRoomData) {
            StoreCurrentScene(current.number);
        }
        previousSceneInfo = current;
        loadingProgress_ = 0.0f;
        StartRoutine(OpenWhenReady(next, forceReload, throughLoadingScene));
    }

    void RegisterSubScene(SubScene<E>* subScene) {
        if (subScene == nullptr) {
            return;
        }
        for (const auto& known : subScenes_) {
            if (known.Get() == subScene) {
                return;
            }
        }
        subScenes_.emplace_back(subScene);
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            storage->ReturnLevelData(subScene->SceneInfo().number, subScene->LocalVariables());
        }
    }

    // Opens the named scene beside the main one, unless it is the main scene or open already; its
    // multi-scene checker then makes it a sub-scene.
    void AddSubScene(std::string_view name) {
        if (name.empty() || name == EngineVersionHandler<E>::GetCurrentSceneName() ||
            engine::SceneManager::GetSceneByName(name) != nullptr) {
            return;
        }
        EngineVersionHandler<E>::OpenScene(name, false, true);
    }

    // The open sub-scene of that name is closed; false when there is none.
    bool RemoveSubScene(std::string_view name) {
        for (SubScene<E>* subScene : GetSubScenes()) {
            if (subScene->SceneInfo().name == name) {
                RemoveSubScene(subScene);
                return true;
            }
        }
        return false;
    }

    // Stores the sub-scene's state under its number, forgets it and closes its scene.
    void RemoveSubScene(SubScene<E>* subScene) {
        if (subScene == nullptr) {
            return;
        }
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            storage->StoreLevelData(subScene->SceneInfo().number, subScene->LocalVariables());
        }
        const std::string name = subScene->SceneInfo().name;
        std::erase_if(subScenes_,
                      [subScene](const engine::Ref<SubScene<E>>& s) { return s.Get() == subScene; });
        EngineVersionHandler<E>::CloseScene(name);
    }

    // The open sub-scenes, in the order they were opened; closed ones are dropped.
    std::vector<SubScene<E>*> GetSubScenes() {
        std::erase_if(subScenes_, [](const engine::Ref<SubScene<E>>& s) { return !s; });
        std::vector<SubScene<E>*> open;
        for (const auto& subScene : subScenes_) {
            open.push_back(subScene.Get());
        }
        return open;
    }

protected:
    void Awake() override {
        loadedListener_ = engine::SceneManager::SceneLoaded().AddListener(
            [this](engine::Scene& scene, engine::LoadSceneMode mode) { SceneLoaded(scene, mode); });
    }
    void OnDestroy() override { engine::SceneManager::SceneLoaded().RemoveListener(loadedListener_); }

private:
    void StoreCurrentScene(int number) {
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            storage->StoreLevelData(number, FrameworkServiceLocator<E>::LocalVariables());
        }
    }

    void SceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
        if (mode != engine::LoadSceneMode::Single) {
            return;
        }
        subScenes_.clear();
        FrameworkServiceLocator<E>::ClearCache();
        if (!loadingSceneShown_.empty() && scene.Name() == loadingSceneShown_) {
            // The loading scene holds no state of its own and is not where the change ends.
            return;
        }
        loadingSceneShown_.clear();
        loadingProgress_ = 1.0f;
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            storage->ReturnLevelData(FrameworkSeams<E>::Get().sceneNumber(scene),
                                     FrameworkServiceLocator<E>::LocalVariables());
        }
    }

    engine::Routine OpenWhenReady(FrameworkSceneInfo<E> next, bool forceReload, bool throughLoadingScene) {
        auto& seams = FrameworkSeams<E>::Get();
        while (!seams.scenesReady(next.name, next.number)) {
            co_await engine::NextFrame{};
        }
        const FrameworkSettingsManager<E>* settings = FrameworkServiceLocator<E>::SettingsManager();
        if (throughLoadingScene && settings != nullptr && !settings->loadingSceneName.empty()) {
            co_await OpenThroughLoadingScene(next, settings->loadingSceneName, settings->loadingDelay);
            co_return;
        }
        Open(next, forceReload);
    }

    // The loading scene opens; once it shows, the next scene loads with its activation held, and is
    // let in when it has loaded and the settings' delay (real seconds) has passed. A loading scene that
    // does not open leaves the plain change; a next scene that cannot load takes the player back.
    engine::Routine OpenThroughLoadingScene(FrameworkSceneInfo<E> next, std::string loadingScene,
                                            float delay) {
        loadingSceneShown_ = loadingScene;
        EngineVersionHandler<E>::OpenScene(loadingScene, true);
        co_await engine::NextFrame{};
        if (EngineVersionHandler<E>::GetCurrentSceneName() != loadingScene) {
            engine::Log::Error("Loading scene " + loadingScene + " did not open; changing scene without it");
            loadingSceneShown_.clear();
            Open(next, true);
            co_return;
        }
        const auto operation = EngineVersionHandler<E>::LoadLevelAsync(next.number, next.name);
        if (!operation) {
            engine::Log::Error("Scene " + next.name + " cannot be loaded; going back to " +
                               previousSceneInfo.name);
            loadingSceneShown_.clear();
            Open(previousSceneInfo, true);
            co_return;
        }
        operation->SetAllowActivation(false);
        while (operation->Progress() < kHeldLoadProgress) {
            loadingProgress_ = operation->Progress();
            co_await engine::NextFrame{};
        }
        loadingProgress_ = operation->Progress();
        if (delay > 0.0f) {
            co_await engine::WaitForSecondsRealtime{delay};
        }
        operation->SetAllowActivation(true);
    }

    static void Open(const FrameworkSceneInfo<E>& scene, bool forceReload) {
        if (!scene.name.empty()) {
            EngineVersionHandler<E>::OpenScene(scene.name, forceReload);
        } else {
            EngineVersionHandler<E>::OpenScene(scene.number, forceReload);
        }
    }

    // Where an asynchronous load with its activation held stops.
    static constexpr float kHeldLoadProgress = 0.9f;

    std::vector<engine::Ref<SubScene<E>>> subScenes_;
    engine::ListenerId loadedListener_ = 0;
    float loadingProgress_ = 0.0f;
    // The loading scene of the change under way, while it shows.
    std::string loadingSceneShown_;
};

}  // namespace adventure
