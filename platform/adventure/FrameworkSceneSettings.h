#pragma once

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace adventure {

// Per-scene framework settings, on the scene's engine object: the list that runs when the scene
// starts (not when a saved game opens it), and the unpausing of the game.
template <class E>
class FrameworkSceneSettings : public engine::Component {
public:
    engine::Ref<FrameworkActionList<E>> cutsceneOnStart;

    void UnpauseGame(float newScale) { engine::Time::SetTimeScale(newScale); }

protected:
    void Start() override {
        auto* saveSystem = FrameworkServiceLocator<E>::SaveSystem();
        if (saveSystem != nullptr && saveSystem->loadingGame) {
            saveSystem->loadingGame = false;
            return;
        }
        if (FrameworkActionList<E>* list = cutsceneOnStart.Get()) {
            list->Interact();
        }
    }
};

}  // namespace adventure
