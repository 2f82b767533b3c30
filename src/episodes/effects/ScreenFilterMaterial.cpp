/*
 * Supplies what the screen filters share: a lazily made material, a platform check, a shader clock
 * and the picture size as a vector.
 */
#include "episodes/effects/ScreenFilterMaterial.h"

#include "engine/Time.h"

namespace effects {

engine::Material& ScreenFilterMaterial::For(const std::string& shader) {
    // The shader name is read only on creation; a different name takes effect after Destroy.
    if (!material_) {
        material_ = std::make_unique<engine::Material>();
        material_->shader = shader;
        material_->hideAndDontSave = true;
    }
    return *material_;
}

bool KeepFilterEnabled(engine::Component& filter) {
    if (engine::ImageEffect::Supported()) {
        return true;
    }
    filter.SetEnabled(false);
    return false;
}

float NextShaderTime(float timeX) {
    const float next = timeX + static_cast<float>(engine::Time::DeltaTime());
    // The excess is dropped, so 99.99 plus 0.02 gives 0.
    return next > 100.0f ? 0.0f : next;
}

engine::Vector4 ScreenResolutionOf(const engine::RenderedPicture& source) {
    return {static_cast<float>(source.width), static_cast<float>(source.height), 0.0f, 0.0f};
}

}  // namespace effects
