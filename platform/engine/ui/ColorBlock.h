#pragma once

#include "engine/ui/Color.h"

namespace engine {

// The tints of a selectable in its states, and how they blend.
struct ColorBlock {
    Color normalColor;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace engine
