#pragma once

#include <cstdint>

#include "adventure/FrameworkHelpers.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace adventure {

template <class E>
class FrameworkStateHandler;
template <class E>
class FrameworkOptions;
template <class E>
class FrameworkSaveSystem;
template <class E>
class FrameworkSceneChanger;
template <class E>
class FrameworkRuntimeInventory;
template <class E>
class FrameworkRuntimeVariables;
template <class E>
class FrameworkPlayerMenus;
template <class E>
class FrameworkPlayerInput;
template <class E>
class FrameworkPlayerInteraction;
template <class E>
class FrameworkPlayerCursor;
template <class E>
class FrameworkActionListManager;
template <class E>
class FrameworkActionListAssetManager;
template <class E>
class FrameworkDialog;
template <class E>
class FrameworkPlayer;
template <class E>
class FrameworkPersistentEngine;
template <class E>
class FrameworkLevelStorage;
template <class E>
class FrameworkSceneSettings;
template <class E>
class FrameworkLocalVariables;
template <class E>
class FrameworkMainCamera;

// Where the framework copy's code finds its services. It sits on a scene's engine object; when
// that starts it loads the copy's references and makes sure the persistent engine object (the
// state handler, options, saves and the other game-wide services) exists. Each accessor finds
// the service among the loaded objects and caches a weak handle, so a destroyed service reads
// as absent.
template <class E>
class FrameworkServiceLocator : public engine::Component {
public:
    static FrameworkStateHandler<E>* StateHandler() { return Find<FrameworkStateHandler<E>>(); }
    static FrameworkOptions<E>* Options() { return Find<FrameworkOptions<E>>(); }
    static FrameworkSaveSystem<E>* SaveSystem() { return Find<FrameworkSaveSystem<E>>(); }
    static FrameworkSceneChanger<E>* SceneChanger() { return Find<FrameworkSceneChanger<E>>(); }
    static FrameworkRuntimeInventory<E>* RuntimeInventory() { return Find<FrameworkRuntimeInventory<E>>(); }
    static FrameworkRuntimeVariables<E>* RuntimeVariables() { return Find<FrameworkRuntimeVariables<E>>(); }
    static FrameworkPlayerMenus<E>* PlayerMenus() { return Find<FrameworkPlayerMenus<E>>(); }
    static FrameworkPlayerInput<E>* PlayerInput() { return Find<FrameworkPlayerInput<E>>(); }
    static FrameworkPlayerInteraction<E>* PlayerInteraction() {
        return Find<FrameworkPlayerInteraction<E>>();
    }
    static FrameworkPlayerCursor<E>* PlayerCursor() { return Find<FrameworkPlayerCursor<E>>(); }
    static FrameworkActionListManager<E>* ActionListManager() {
        return Find<FrameworkActionListManager<E>>();
    }
    static FrameworkActionListAssetManager<E>* ActionListAssetManager() {
        return Find<FrameworkActionListAssetManager<E>>();
    }
    static FrameworkDialog<E>* Dialog() { return Find<FrameworkDialog<E>>(); }
    static FrameworkPlayer<E>* Player() { return Find<FrameworkPlayer<E>>(); }
    static FrameworkLevelStorage<E>* LevelStorage() { return Find<FrameworkLevelStorage<E>>(); }
    // The scene components of the main scene: the ones beside the active service locator.
    static FrameworkSceneSettings<E>* SceneSettings() { return BesideInstance<FrameworkSceneSettings<E>>(); }
    static FrameworkLocalVariables<E>* LocalVariables() {
        return BesideInstance<FrameworkLocalVariables<E>>();
    }
    static FrameworkMainCamera<E>* MainCamera() { return Find<FrameworkMainCamera<E>>(); }
    static FrameworkServiceLocator* Instance() { return Find<FrameworkServiceLocator>(); }
    // The manager assets of the copy's references; nothing while the references are missing.
    static FrameworkSettingsManager<E>* SettingsManager() {
        auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr ? references->settingsManager.get() : nullptr;
    }
    static FrameworkCursorManager<E>* CursorManager() {
        auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr ? references->cursorManager.get() : nullptr;
    }
    static FrameworkSpeechManager<E>* SpeechManager() {
        auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr ? references->speechManager.get() : nullptr;
    }

    // Forgets every cached service; the next access looks again.
    static void ClearCache() { ++cacheGeneration_; }

    // The persistent engine object's template is loaded when that object is missing; without a
    // template the object is made in code with all its services.
    static void SetPersistentEngine() {
        if (Find<FrameworkPersistentEngine<E>>() != nullptr) {
            return;
        }
        CreatePersistentEngine();
    }

protected:
    void Awake() override {
        ClearCache();
        FrameworkHelpers<E>::GetReferences();
        if constexpr (E::createsPersistentEngineOnAwake) {
            CreatePersistentEngine();
        } else {
            SetPersistentEngine();
        }
    }

private:
    template <class T>
    static T* Find() {
        static engine::ClassState<engine::Ref<T>> cached;
        static engine::ClassState<std::uint64_t> generation;
        if (generation == cacheGeneration_) {
            if (T* found = cached.Get()) {
                return found;
            }
        }
        T* found = engine::Object::FindObjectOfType<T>();
        cached = found;
        generation = cacheGeneration_;
        return found;
    }

    template <class T>
    static T* BesideInstance() {
        FrameworkServiceLocator* locator = Instance();
        return locator != nullptr ? locator->GetGameObject()->template GetComponent<T>() : nullptr;
    }

    static void CreatePersistentEngine() {
        if (Find<FrameworkPersistentEngine<E>>() != nullptr) {
            return;
        }
        const auto path = FrameworkHelpers<E>::Path("PersistentEngine");
        if (auto asset = FrameworkSeams<E>::Get().resourcesLoad(path)) {
            if (auto* persistentTemplate = dynamic_cast<engine::Template*>(asset.get())) {
                persistentTemplate->Instantiate();
                return;
            }
        }
        engine::GameObject::Create("PersistentEngine")->AddComponent<FrameworkPersistentEngine<E>>();
    }

    static inline engine::ClassState<std::uint64_t> cacheGeneration_{1};
};

}  // namespace adventure
