/*
 * Loads a scene in the background in two steps that the scene controls. StartAsyncLoading begins
 * the load with activation held back, waits for it to reach the limit and then runs the action
 * list. AllowLoading releases the hold through the shared operation, so it has an effect only once
 * a load has begun.
 */
#include "episodes/placement/ep01/AsyncLoadingScene.h"

#include <string>

#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode01 {

void AsyncLoadingScene::RegisterType() {
    engine::TypeRegistry::Component<AsyncLoadingScene>("VTL_Episode01.AsyncLoadingScene")
        .Field("NextSceneGlobalVariableID", &AsyncLoadingScene::NextSceneGlobalVariableID)
        .Field("ActionListToCall", &AsyncLoadingScene::ActionListToCall)
        .Operation("StartAsyncLoading", &AsyncLoadingScene::StartAsyncLoading)
        .Operation("AllowLoading", &AsyncLoadingScene::AllowLoading);
}

void AsyncLoadingScene::StartAsyncLoading() {
    StartRoutine(Preload());
}

void AsyncLoadingScene::AllowLoading() {
    if (_operation) {
        _operation->SetAllowActivation(true);
    }
}

engine::Routine AsyncLoadingScene::Preload() {
    auto* variables = Qv_Episode01::FrameworkServiceLocator::RuntimeVariables();
    const std::string scene =
        variables != nullptr ? variables->GetStringValue(NextSceneGlobalVariableID) : "";
    _operation = engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    if (!_operation) {
        co_return;
    }
    // Set right after the load starts, so that the new scene cannot activate before AllowLoading.
    _operation->SetAllowActivation(false);
    // The lambda keeps its own shared pointer, so the wait stays on this load even if _operation
    // is replaced.
    const engine::WaitUntil loaded([operation = _operation] {
        return operation->Progress() >= ASYNC_DISALLOW_SCENE_ACTIVATION_PROGRESS_LIMIT;
    });
    co_await loaded;
    if (ActionListToCall) {
        ActionListToCall->Interact();
    }
}

}  // namespace VTL_Episode01
