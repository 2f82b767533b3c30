#include "engine/ImageEffect.h"

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/ClassState.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace engine {

namespace {

struct EffectState {
    std::vector<ImageEffect*> effects;
    bool supported = true;
};

EffectState& State() {
    static ClassState<EffectState> state;
    return state;
}

// Outlives the run's reset: a material counts from its making to its end.
int g_liveMaterials = 0;

}  // namespace

EffectMaterial::EffectMaterial(std::string shader) : shader_(std::move(shader)) {
    ++g_liveMaterials;
}

EffectMaterial::~EffectMaterial() {
    --g_liveMaterials;
}

float EffectMaterial::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : 0.0f;
}

Vector4 EffectMaterial::GetVector(std::string_view name) const {
    const auto found = vectors_.find(name);
    return found != vectors_.end() ? found->second : Vector4{};
}

int EffectMaterial::LiveCount() {
    return g_liveMaterials;
}

ImageEffect::ImageEffect() {
    State().effects.push_back(this);
}

ImageEffect::~ImageEffect() {
    std::vector<ImageEffect*>& effects = State().effects;
    effects.erase(std::remove(effects.begin(), effects.end(), this), effects.end());
}

void ImageEffect::Blit(const RenderedPicture& source, RenderedPicture& destination,
                       const EffectMaterial* material) {
    destination.width = source.width;
    destination.height = source.height;
    destination.drawnWith = material != nullptr ? material->Shader() : source.drawnWith;
}

bool ImageEffect::ShaderExists(std::string_view name) {
    return !name.empty() && Resources::Load("Shaders/" + std::string(name)) != nullptr;
}

bool ImageEffect::Supported() {
    return State().supported;
}

void ImageEffect::SetSupported(bool supported) {
    State().supported = supported;
}

void ImageEffect::RenderAll() {
    // An effect may disable or destroy others while it draws: walk a copy, asking each if it is still there.
    const std::vector<ImageEffect*> effects = State().effects;
    for (ImageEffect* effect : effects) {
        const std::vector<ImageEffect*>& live = State().effects;
        if (std::find(live.begin(), live.end(), effect) == live.end() || !effect->IsActiveAndEnabled()) {
            continue;
        }
        const Camera* camera = effect->GetComponent<Camera>();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) {
            continue;
        }
        const RenderedPicture source{Screen::Width(), Screen::Height(), {}};
        RenderedPicture destination;
        effect->OnRenderImage(source, destination);
    }
}

}  // namespace engine
