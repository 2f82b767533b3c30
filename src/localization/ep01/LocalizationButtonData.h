#pragma once

#include <string>

#include "engine/ui/SpriteState.h"

namespace VTL_Episode01 {

// A button's graphics in one language: its sprite and its highlighted, pressed and disabled sprites.
struct LocalizationButtonData {
    std::string Sprite;
    engine::SpriteState SpriteState;
};

}  // namespace VTL_Episode01
