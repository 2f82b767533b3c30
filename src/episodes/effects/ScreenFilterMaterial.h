#pragma once

#include <memory>
#include <string>

#include "engine/ImageEffect.h"
#include "engine/Material.h"

namespace effects {

// The material a screen filter draws through: made from its shader on first use, hidden and not saved,
// destroyed when the filter is disabled; the next render makes a new one.
class ScreenFilterMaterial {
public:
    engine::Material& For(const std::string& shader);
    void Destroy() { material_.reset(); }
    engine::Material* Get() const { return material_.get(); }

private:
    std::unique_ptr<engine::Material> material_;
};

// What every filter does when it first runs: on a platform without full-screen effects it disables itself.
// True when it may go on.
bool KeepFilterEnabled(engine::Component& filter);

// The running time sent to the shaders, one frame on; past 100 it starts again from 0.
float NextShaderTime(float timeX);

// (source width, source height, 0, 0), the shaders' "_ScreenResolution".
engine::Vector4 ScreenResolutionOf(const engine::RenderedPicture& source);

}  // namespace effects
