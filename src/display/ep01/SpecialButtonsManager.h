#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VTL_Episode01 {

// Enables episode 1's resolution and window-mode controls in its main-menu scene; elsewhere they keep the
// state their scene gave them.
class SpecialButtonsManager : public engine::Component {
public:
    std::string MainMenuSceneName = "main_menu";
    engine::Ref<engine::Button> ResolutionButton;
    engine::Ref<engine::Text> ResolutionText;
    engine::Ref<engine::Toggle> WindowModeToggle;
    engine::Ref<engine::Text> WindowModeText;
    engine::Ref<engine::Image> WindowModeImage;
    engine::Ref<engine::Button> ApplyButton;

protected:
    void OnEnable() override;
};

}  // namespace VTL_Episode01
