/*
 * Opens, closes and inspects scenes for the framework copy chosen by E. Opening and closing first
 * drop empty names, negative numbers and most requests aimed at the current scene, then hand the
 * rest to the callbacks in FrameworkSeams. The current name comes from the engine's SceneManager
 * but the current number from a seam, so the name and number overloads compare against different
 * sources. The class keeps no state of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkSceneInfo.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkSettingsManager.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace adventure {

// The copy's scene operations: the framework's checks, with the loading done through the scene
// seams, and scene numbers as the seams count them.
template <class E>
class EngineVersionHandler {
public:
    static void OpenScene(std::string_view name, bool forceReload = false, bool loadAdditively = false) {
        if (name.empty()) {
            return;
        }
        // The additive flag plays no part in this test: adding the current scene a second time
        // also needs forceReload.
        if (name == GetCurrentSceneName() && !forceReload) {
            return;
        }
        FrameworkSeams<E>::Get().loadSceneByName(name, Mode(loadAdditively));
    }

    static void OpenScene(int number, bool forceReload = false, bool loadAdditively = false) {
        if (number < 0) {
            return;
        }
        // Either forceReload or the copy's setting lets the current scene load again. With scene 3
        // current, OpenScene(3) does nothing when both are off.
        if (number == GetCurrentSceneNumber() && !forceReload && !ReloadSceneWhenLoading()) {
            return;
        }
        FrameworkSeams<E>::Get().loadSceneByNumber(number, Mode(loadAdditively));
    }

    // True means that the request was handed to the seam; the current scene is refused.
    static bool CloseScene(std::string_view name) {
        if (name.empty() || name == GetCurrentSceneName()) {
            return false;
        }
        FrameworkSeams<E>::Get().unloadSceneByName(name);
        return true;
    }

    static bool CloseScene(int number) {
        if (number < 0 || number == GetCurrentSceneNumber()) {
            return false;
        }
        FrameworkSeams<E>::Get().unloadSceneByNumber(number);
        return true;
    }

    // A non-empty name wins and the number is then ignored. Neither is checked here, so a negative
    // number reaches the seam.
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int sceneNumber,
                                                                  std::string_view sceneName) {
        auto& seams = FrameworkSeams<E>::Get();
        return sceneName.empty() ? seams.loadSceneAsyncByNumber(sceneNumber)
                                 : seams.loadSceneAsyncByName(sceneName);
    }

    static int GetCurrentSceneNumber() { return FrameworkSeams<E>::Get().currentSceneNumber(); }

    // Gives an empty name when no scene is active; the name overloads reject empty names
    // beforehand, so that never counts as a match.
    static std::string GetCurrentSceneName() {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->Name() : std::string();
    }

    static FrameworkSceneInfo<E> GetSceneInfo(const engine::GameObject& object) {
        const engine::Scene* scene = object.GetScene();
        if (scene == nullptr) {
            return {};
        }
        return {scene->Name(), FrameworkSeams<E>::Get().sceneNumber(*scene)};
    }

    static bool ObjectIsInActiveScene(const engine::GameObject* object) {
        if (object == nullptr) {
            return false;
        }
        const engine::Scene* scene = object->GetScene();
        // An object that belongs to no scene counts as being in the active one, as do objects in
        // the kept scene.
        if (scene == nullptr) {
            return true;
        }
        if (scene == engine::SceneManager::GetActiveScene() || scene == engine::SceneManager::KeptScene()) {
            return true;
        }
        // The last case accepts a scene only if it is both nameless and numbered -1 by the seam.
        return scene->Name().empty() && FrameworkSeams<E>::Get().sceneNumber(*scene) == -1;
    }

    // The first active T whose object lies in the same scene as the given object. While a scene's
    // objects are being created, the ones not reached yet count as active when they and their
    // parents are set active.
    template <class T>
    static T* GetOwnSceneInstance(const engine::GameObject& object) {
        for (T* candidate : engine::Object::FindObjectsOfType<T>(true)) {
            const engine::GameObject* owner = candidate->GetGameObject();
            // Scenes are compared by pointer, so if the given object has no scene, candidates
            // without one match.
            if (owner->GetScene() == object.GetScene() && SetActiveUpToRoot(*owner)) {
                return candidate;
            }
        }
        return nullptr;
    }

private:
    // One cleared flag on the way up is enough for false: a set child under a cleared grandparent
    // fails.
    static bool SetActiveUpToRoot(const engine::GameObject& object) {
        for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
            if (!at->ActiveSelf()) {
                return false;
            }
        }
        return true;
    }

    static engine::LoadSceneMode Mode(bool additive) {
        return additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
    }

    // Missing references or a missing settings manager read as false, which leaves the decision to
    // forceReload.
    static bool ReloadSceneWhenLoading() {
        const auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr && references->settingsManager &&
               references->settingsManager->reloadSceneWhenLoading;
    }
};

}  // namespace adventure
