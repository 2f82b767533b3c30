#pragma once

#include "engine/Component.h"

namespace VTL_Episode01 {

// Episode 1's menu back button: makes every active menu button interactable again.
class MenuBackButton : public engine::Component {
public:
    void EnableMenuButtons();
};

}  // namespace VTL_Episode01
