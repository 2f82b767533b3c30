/*
 * Registers the component's two fields by name and, when the component starts, runs a coroutine
 * that waits for the delay and then loads the named scene.
 */
#include "SceneTimer.h"

#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace vantrell {

void SceneTimer::Register() {
    engine::TypeRegistry::Component<SceneTimer>("SceneTimer")
        .Field("sceneName", &SceneTimer::sceneName)
        .Field("delay", &SceneTimer::delay);
}

void SceneTimer::Start() {
    StartRoutine(LoadLater());
}

engine::Routine SceneTimer::LoadLater() {
    co_await engine::WaitForSeconds{delay};
    engine::SceneManager::LoadScene(sceneName);
}

}  // namespace vantrell
