/*
 * Builds one button per scene name at start, each made from the template under ButtonRoot and
 * given a callback into LoadScene. A click raises OnBeforeSceneLoad and then requests the scene
 * change. The object is kept across loads, so the list outlives the scene it was built in.
 */
#include "devtools/DevOpsLoadAnyScene.h"

#include "devtools/DevOpsSceneRuntimeButtonData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework_integration/FrameworkCopyAccess.h"

namespace {
constexpr int kSceneChangeEpisode = 4;
}  // namespace

void DevOpsLoadAnyScene::Awake() {
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void DevOpsLoadAnyScene::Start() {
    Initialize();
}

// Call it once: it only adds buttons, so another call appends a second set.
void DevOpsLoadAnyScene::Initialize() {
    for (const std::string& name : SceneNames) {
        engine::GameObject* object =
            ButtonTemplate != nullptr ? ButtonTemplate->Instantiate(ButtonRoot.Get()) : nullptr;
        // A missing template, a failed instantiation and a copy without the button component all
        // end as null here.
        auto* button = object != nullptr ? object->GetComponent<DevOpsSceneRuntimeButtonData>() : nullptr;
        if (button == nullptr) {
            engine::Log::Error(
                "DevOpsLoadAnyScene :- the button template makes no DevOpsSceneRuntimeButtonData");
            // Every name uses the same template, so the loop stops at the first failure instead of
            // logging it for each name.
            break;
        }
        button->Setup(name, [this](const std::string& scene) { LoadScene(scene); });
    }
    if (engine::ScrollRect* scroll = ScrollRect.Get()) {
        scroll->verticalNormalizedPosition = 0.0f;
    }
}

void DevOpsLoadAnyScene::LoadScene(std::string sceneName) {
    // Listeners run first, while the scene change has not yet been requested.
    OnBeforeSceneLoad.Invoke();
    FrameworkCopyAccess::ChangeSceneByName(kSceneChangeEpisode, sceneName, false);
}
