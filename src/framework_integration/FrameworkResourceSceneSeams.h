#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABSceneRuntimeManager.h"
#include "bundles/ABSceneUtilities.h"
#include "bundles/AssetBundlesReadyWait.h"
#include "bundles/EpisodeSceneChangeProgress.h"
#include "core/PersistentObjectRegistry.h"
#include "engine/ClassState.h"

// Points one framework copy's resource, scene and persistence hooks at the system: resources load through
// the bundle resource manager, scenes through the bundle scene manager with the bundle table's numbers, a
// change through the loading scene waits for the bundles-ready gate, and objects the copy keeps across
// scene loads are registered so that returning to the launcher can destroy them.
template <class E>
class FrameworkResourceSceneSeams {
public:
    static void Install() {
        auto& seams = adventure::FrameworkSeams<E>::Get();
        seams.resourcesLoad = [](std::string_view path) {
            return ABResourcesRuntimeManager::ResourcesLoad(path);
        };
        // Episodes 1 to 3 find their speech through the bundle asset table; episode 4 loads it plainly.
        seams.speechLoad = [](std::string_view path) -> std::shared_ptr<engine::Asset> {
            if constexpr (E::episode == 4) {
                return ABResourcesRuntimeManager::ResourcesLoad(path);
            } else {
                return ABResourcesRuntimeManager::Instance()->Load<engine::Asset>(std::string(path));
            }
        };
        seams.unloadUnusedAssets = [] { ABResourcesRuntimeManager::UnloadUnusedAssets(); };

        seams.loadSceneByName = [](std::string_view name, engine::LoadSceneMode mode) {
            ABSceneRuntimeManager::Instance()->LoadScene(std::string(name), mode);
        };
        seams.loadSceneByNumber = [](int number, engine::LoadSceneMode mode) {
            ABSceneRuntimeManager::Instance()->LoadScene(number, mode);
        };
        seams.loadSceneAsyncByName = [](std::string_view name) {
            return ABSceneRuntimeManager::Instance()->LoadSceneAsync(std::string(name),
                                                                     engine::LoadSceneMode::Single);
        };
        seams.loadSceneAsyncByNumber = [](int number) {
            return ABSceneRuntimeManager::Instance()->LoadSceneAsync(number, engine::LoadSceneMode::Single);
        };
        seams.unloadSceneByName = [](std::string_view name) {
            ABSceneRuntimeManager::Instance()->UnloadScene(std::string(name));
        };
        seams.unloadSceneByNumber = [](int number) {
            ABSceneRuntimeManager::Instance()->UnloadScene(number);
        };
        seams.currentSceneNumber = [] { return ABSceneRuntimeManager::Instance()->GetCurrentSceneNumber(); };
        seams.sceneNumber = [](const engine::Scene& scene) { return ABSceneUtilities::ABbuildIndex(scene); };
        seams.scenesReady = &ScenesReady;
        seams.makePersistent = [](engine::GameObject& object) {
            PersistentObjectRegistry::MakePersistent(&object);
        };

        EpisodeSceneChangeProgress::Install(
            E::episode, {[] { return adventure::FrameworkServiceLocator<E>::SceneChanger() != nullptr; },
                         [] {
                             auto* changer = adventure::FrameworkServiceLocator<E>::SceneChanger();
                             return changer != nullptr ? changer->GetLoadingProgress() : 0.0f;
                         }});
    }

private:
    // The copy asks once a frame until the answer is yes; one wait object serves the whole change, so the
    // gate is started once per change.
    static bool ScenesReady(std::string_view name, int number) {
        static engine::ClassState<std::unique_ptr<AssetBundlesReadyWait>> wait;
        if (!wait) {
            wait = std::make_unique<AssetBundlesReadyWait>(std::string(name), number);
        }
        if (wait->KeepWaiting()) {
            return false;
        }
        wait.reset();
        return true;
    }
};
