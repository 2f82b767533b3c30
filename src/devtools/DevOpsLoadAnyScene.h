#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/ui/ScrollRect.h"

// A scrolling list of buttons, one per configured scene name; a button changes episode 4's framework
// copy to that scene.
class DevOpsLoadAnyScene : public engine::Component {
public:
    std::vector<std::string> SceneNames;
    std::shared_ptr<engine::Template> ButtonTemplate;
    engine::Ref<engine::GameObject> ButtonRoot;
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::EventList<> OnBeforeSceneLoad;

    void Initialize();
    void LoadScene(std::string sceneName);

protected:
    void Awake() override;
    void Start() override;
};
