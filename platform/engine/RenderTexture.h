#pragma once

#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2 };

// A texture that is drawn into at run time (a camera's or a video's picture). The headless engine keeps,
// instead of pixels, a line telling what was last drawn into it, so that the screen picture can show it.
// A render texture holds its surface from its creation until Release (or its end); LiveCount tells how many
// surfaces are held in the run, so that leaks show.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format);
    ~RenderTexture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    RenderTextureFormat Format() const { return format_; }
    bool IsCreated() const { return created_; }
    // Drawing into a released texture makes its surface again.
    void Release() override;

    const std::string& Picture() const { return picture_; }
    // Keeps the picture's storage from draw to draw, so that a texture drawn every frame allocates nothing.
    void Draw(std::string_view picture);

    static int LiveCount();

private:
    void Create();

    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    std::string picture_;
};

}  // namespace engine
