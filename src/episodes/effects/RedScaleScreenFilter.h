#pragma once

#include <string>

#include "engine/ImageEffect.h"
#include "episodes/effects/ScreenFilterMaterial.h"

// Draws the camera's picture in shades of red. Without a shader set in the scene it looks the red-scale
// shader up by name at each render until one is found.
class RedScaleScreenFilter : public engine::ImageEffect {
public:
    static constexpr const char* ShaderName = "RedScale";

    std::string SCShader;

    void OnRenderImage(const engine::RenderedPicture& source, engine::RenderedPicture& destination) override;
    const engine::Material* DrawnMaterial() const override { return _SCMaterial.Get(); }

protected:
    void Start() override { effects::KeepFilterEnabled(*this); }
    void OnDisable() override { _SCMaterial.Destroy(); }

private:
    effects::ScreenFilterMaterial _SCMaterial;
};
