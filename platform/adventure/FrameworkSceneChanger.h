#pragma once

#include <string>
#include <vector>

#include "adventure/EngineVersionHandler.h"
#include "adventure/FrameworkLevelStorage.h"
#include "adventure/FrameworkSceneInfo.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/SubScene.h"
#include "engine/Component.h"
#include "engine/EventList.h"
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

    // How far the last change has loaded its scene: 0 from the start of a change, 1 once a scene
    // has loaded in single mode (the system's loads complete within a frame).
    float GetLoadingProgress() const { return loadingProgress_; }

    FrameworkSceneInfo<E> GetCurrentSceneInfo() const {
        return {EngineVersionHandler<E>::GetCurrentSceneName(),
                EngineVersionHandler<E>::GetCurrentSceneNumber()};
    }

    // Stores the current scene's state, then waits until the system has the next scene's
    // content ready and opens it.
    void ChangeScene(const FrameworkSceneInfo<E>& next, bool saveRoomData = true, bool forceReload = false) {
        const auto current = GetCurrentSceneInfo();
        if (saveRoomData) {
            StoreCurrentScene(current.number);
        }
        previousSceneInfo = current;
        loadingProgress_ = 0.0f;
        StartRoutine(OpenWhenReady(next, forceReload));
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
        loadingProgress_ = 1.0f;
        FrameworkServiceLocator<E>::ClearCache();
        if (auto* storage = FrameworkServiceLocator<E>::LevelStorage()) {
            storage->ReturnLevelData(FrameworkSeams<E>::Get().sceneNumber(scene),
                                     FrameworkServiceLocator<E>::LocalVariables());
        }
    }

    engine::Routine OpenWhenReady(FrameworkSceneInfo<E> next, bool forceReload) {
        auto& seams = FrameworkSeams<E>::Get();
        while (!seams.scenesReady(next.name, next.number)) {
            co_await engine::NextFrame{};
        }
        if (!next.name.empty()) {
            EngineVersionHandler<E>::OpenScene(next.name, forceReload);
        } else {
            EngineVersionHandler<E>::OpenScene(next.number, forceReload);
        }
    }

    std::vector<engine::Ref<SubScene<E>>> subScenes_;
    engine::ListenerId loadedListener_ = 0;
    float loadingProgress_ = 0.0f;
};

}  // namespace adventure
