#pragma once

#include <vector>

namespace engine {

// One mode of the display: a size in pixels at a refresh rate.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    friend bool operator==(const Resolution& a, const Resolution& b) {
        return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate;
    }
};

// The screen the game draws on: its size in pixels, whether it fills the display, the modes the display
// offers, and whether the hardware cursor shows. Headless runs report a full-screen 1920 x 1080 screen
// unless the runtime options say otherwise, on a display offering DefaultResolutions.
class Screen {
public:
    // Smallest first, as displays list them; a size offered at several refresh rates comes once a rate.
    static inline const std::vector<Resolution> DefaultResolutions{
        {1024, 768, 60}, {1280, 720, 60}, {1920, 1080, 50}, {1920, 1080, 60}, {2560, 1080, 60}};

    Screen(int width, int height) : width_(width), height_(height) {}

    static int Width();
    static int Height();
    // The screen's size; the refresh rate is the display's first for that size, else 60.
    static Resolution CurrentResolution();
    // Keeps the full-screen state.
    static void SetResolution(int width, int height);
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // The modes of the display, in its order.
    static const std::vector<Resolution>& Resolutions();
    // The game moved to a display that offers these modes.
    static void SetResolutions(std::vector<Resolution> resolutions);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

private:
    static Screen& Instance();

    int width_;
    int height_;
    bool fullScreen_ = true;
    bool cursorVisible_ = true;
    std::vector<Resolution> resolutions_ = DefaultResolutions;
};

}  // namespace engine
