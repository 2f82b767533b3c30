/*
 * Static accessors over one Screen object that the current Runtime holds, so they need a current
 * runtime. Setters store the values they get without comparing them with the mode list, and the
 * size and the list change independently of each other.
 */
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

Resolution Screen::CurrentResolution() {
    const Screen& screen = Instance();
    // The first mode of matching size wins: with the default list, 1920 x 1080 reports 50 Hz,
    // since that entry precedes the 60 Hz one.
    for (const Resolution& mode : screen.resolutions_) {
        if (mode.width == screen.width_ && mode.height == screen.height_) {
            return mode;
        }
    }
    // A size not in the list, such as 800 x 600, is reported at 60.
    return {screen.width_, screen.height_, 60};
}

void Screen::SetResolution(int width, int height) {
    Screen& screen = Instance();
    screen.width_ = width;
    screen.height_ = height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetResolution(width, height);
    Instance().fullScreen_ = fullScreen;
}

bool Screen::FullScreen() {
    return Instance().fullScreen_;
}

void Screen::SetFullScreen(bool fullScreen) {
    Instance().fullScreen_ = fullScreen;
}

const std::vector<Resolution>& Screen::Resolutions() {
    return Instance().resolutions_;
}

void Screen::SetResolutions(std::vector<Resolution> resolutions) {
    Instance().resolutions_ = std::move(resolutions);
}

bool Screen::CursorVisible() {
    return Instance().cursorVisible_;
}

void Screen::SetCursorVisible(bool visible) {
    Instance().cursorVisible_ = visible;
}

}  // namespace engine
