#pragma once

namespace engine {

// The size of the screen the game draws to, in pixels, as pointer positions and cameras read it. The
// headless build has no window; its screen is 1920 x 1080 unless code sets another size.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below one pixel are taken as one.
    static void SetResolution(int width, int height);

private:
    friend class Runtime;
    int width_ = 1920;
    int height_ = 1080;
};

}  // namespace engine
