#include "engine/Screen.h"

#include "engine/Runtime.h"

namespace engine {

Screen& Screen::Instance() {
    return Runtime::Current().GetScreen();
}

int Screen::Width() {
    return Instance().width_;
}

int Screen::Height() {
    return Instance().height_;
}

void Screen::SetResolution(int width, int height) {
    Screen& screen = Instance();
    screen.width_ = width;
    screen.height_ = height;
}

bool Screen::CursorVisible() {
    return Instance().cursorVisible_;
}

void Screen::SetCursorVisible(bool visible) {
    Instance().cursorVisible_ = visible;
}

}  // namespace engine
