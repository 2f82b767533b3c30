#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector4.h"

namespace engine {

// A camera's rendered picture as the headless engine keeps it: its size in pixels and the shader of the
// last full-screen effect drawn into it (empty when it was copied unchanged).
struct RenderedPicture {
    int width = 0;
    int height = 0;
    std::string drawnWith;
};

// A full-screen effect on a camera's object: after the camera rendered, the engine hands it the picture
// (source) and it writes the picture shown (destination). Effects run in the order they were made.
class ImageEffect : public Component {
public:
    ~ImageEffect() override;

    virtual void OnRenderImage(const RenderedPicture& source, RenderedPicture& destination) = 0;
    // The material whose shader the effect draws through, with the inputs it last set; none for an effect
    // that draws without one.
    virtual const Material* DrawnMaterial() const { return nullptr; }

    // Copies source into destination, through material's shader when given.
    static void Blit(const RenderedPicture& source, RenderedPicture& destination,
                     const Material* material = nullptr);
    // A shader the content ships: a resource under "Shaders/" of that name.
    static bool ShaderExists(std::string_view name);
    // Whether the platform draws full-screen effects; headless runs do unless told otherwise.
    static bool Supported();
    static void SetSupported(bool supported);

    // The draw step: every live effect on an object with an enabled camera gets the screen's picture.
    static void RenderAll();
    // The effects that drew in the last draw step, in the order they drew.
    static std::vector<const ImageEffect*> DrawnLastFrame();
    // The picture this effect wrote in the last draw step it took part in.
    const RenderedPicture& LastPicture() const { return lastPicture_; }

protected:
    ImageEffect();

private:
    RenderedPicture lastPicture_;
    bool drewLastFrame_ = false;
};

}  // namespace engine
