#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class CrossPlatformInputManager;

namespace engine {
class Button;
}

// Clicks a button when a named input action is pressed, whether the button is interactable or not.
class InputActionButtonShortcut : public engine::Component {
public:
    std::string _interactionName;
    engine::Ref<engine::Button> _boundButton;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CrossPlatformInputManager> _inputManager;
};
