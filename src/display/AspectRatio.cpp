/*
 * Compares the screen's shape with the scene's: 1280 by 1024 against 16:9 gives about 0.70.
 */
#include "display/AspectRatio.h"

#include "engine/Screen.h"

namespace display {

float AspectRatio::ScreenFactor() const {
    const float screen =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return screen / (widthAspect / heightAspect);
}

}  // namespace display
