/*
 * Waits timeOffset seconds in a routine, then loads the scene; LoadLevel itself returns before the
 * load, and each call starts its own wait.
 */
#include "bundles/ep01/LoadFirstScene.h"

#include "bundles/ABSceneRuntimeManager.h"
#include "engine/Waits.h"

namespace VTL_Episode01 {

void LoadFirstScene::LoadLevel() {
    StartRoutine(LoadLevelCRT());
}

engine::Routine LoadFirstScene::LoadLevelCRT() {
    co_await engine::WaitForSeconds{timeOffset};
    ABSceneRuntimeManager::Instance()->LoadScene(1, engine::LoadSceneMode::Single);
}

}  // namespace VTL_Episode01
