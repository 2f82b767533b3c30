/*
 * Sets up the persistent object in one pass inside Awake: the hierarchy is made persistent,
 * missing services are attached, and the service locator's cache is cleared. Ensure checks for
 * each service by component type, so one already on the object stays as configured. The class
 * holds no state of its own; everything it sets up lives on the game object.
 */
#pragma once

#include "adventure/FrameworkActionListAssetManager.h"
#include "adventure/FrameworkActionListManager.h"
#include "adventure/FrameworkDialog.h"
#include "adventure/FrameworkLevelStorage.h"
#include "adventure/FrameworkOptions.h"
#include "adventure/FrameworkPlayerCursor.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkPlayerInteraction.h"
#include "adventure/FrameworkPlayerMenus.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkSaveSystem.h"
#include "adventure/FrameworkSceneChanger.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace adventure {

// The copy's engine object: when it is activated it starts the copy, giving its object every
// game-wide service the template did not already hold, and keeps it across scene loads.
template <class E>
class FrameworkPersistentEngine : public engine::Component {
protected:
    void Awake() override {
        engine::GameObject* object = GetGameObject();
        // The root is handed over rather than this object, so the component may sit on a child and
        // its parents are kept too.
        FrameworkSeams<E>::Get().makePersistent(*object->Root());
        Ensure<FrameworkStateHandler<E>>(*object);
        Ensure<FrameworkRuntimeVariables<E>>(*object);
        Ensure<FrameworkOptions<E>>(*object);
        Ensure<FrameworkLevelStorage<E>>(*object);
        Ensure<FrameworkSceneChanger<E>>(*object);
        Ensure<FrameworkSaveSystem<E>>(*object);
        Ensure<FrameworkRuntimeInventory<E>>(*object);
        Ensure<FrameworkPlayerInput<E>>(*object);
        Ensure<FrameworkPlayerInteraction<E>>(*object);
        Ensure<FrameworkPlayerMenus<E>>(*object);
        Ensure<FrameworkPlayerCursor<E>>(*object);
        Ensure<FrameworkActionListManager<E>>(*object);
        Ensure<FrameworkActionListAssetManager<E>>(*object);
        Ensure<FrameworkDialog<E>>(*object);
        // Comes after the last Ensure, so that no lookup cached before these components existed is
        // used afterwards.
        FrameworkServiceLocator<E>::ClearCache();
    }

private:
    template <class T>
    static void Ensure(engine::GameObject& object) {
        // Adding only on null prevents duplicates: an object that already holds just
        // FrameworkOptions gains the other thirteen services and keeps its own options.
        if (object.GetComponent<T>() == nullptr) {
            object.AddComponent<T>();
        }
    }
};

}  // namespace adventure
