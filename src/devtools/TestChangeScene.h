#pragma once

#include <string>

#include "engine/Component.h"

// Changes episode 4's framework copy to a test scene when a binding asks; kept across scenes.
class TestChangeScene : public engine::Component {
public:
    std::string SceneName = "[Ep04] ZOV Cinema - Entrance";

    void ChangeScene();

protected:
    void Start() override;
};
