/*
 * Forwards a scene change to framework copy 4, but just while episode 4 is the active one; in
 * other episodes it logs an error and changes nothing.
 */
#include "devtools/TestChangeScene.h"

#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework_integration/FrameworkCopyAccess.h"

void TestChangeScene::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void TestChangeScene::ChangeScene() {
    if (ApplicationManager::GetCurrentActiveEpisode(true) != 4) {
        engine::Log::Error("In unknown episode");
        return;
    }
    FrameworkCopyAccess::ChangeSceneByName(4, SceneName, true);
}
