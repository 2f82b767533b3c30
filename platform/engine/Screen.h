#pragma once

namespace engine {

// The screen the game draws on: its size in pixels and whether the hardware cursor shows. Headless
// runs report a 1920 x 1080 screen unless the runtime options say otherwise.
class Screen {
public:
    Screen(int width, int height) : width_(width), height_(height) {}

    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

private:
    static Screen& Instance();

    int width_;
    int height_;
    bool cursorVisible_ = true;
};

}  // namespace engine
