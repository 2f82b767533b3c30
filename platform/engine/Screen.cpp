#include "engine/Screen.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

int Screen::Width() {
    return Runtime::Current().GetScreen().width_;
}

int Screen::Height() {
    return Runtime::Current().GetScreen().height_;
}

void Screen::SetResolution(int width, int height) {
    Screen& screen = Runtime::Current().GetScreen();
    screen.width_ = std::max(width, 1);
    screen.height_ = std::max(height, 1);
}

}  // namespace engine
