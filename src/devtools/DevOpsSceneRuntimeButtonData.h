#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One button of the load-any-scene list: labelled with its scene, a click hands the scene's name back.
class DevOpsSceneRuntimeButtonData : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Text;
    std::string SceneName;

    void Setup(const std::string& sceneName, std::function<void(const std::string&)> callback);
    void OnClick();

private:
    std::function<void(const std::string&)> _callback;
};
