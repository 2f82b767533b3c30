/*
 * Keeps a list of the existing ImageEffect objects in construction order and, in each draw step,
 * hands every active one with an enabled camera a picture of the screen's size. Constructor and
 * destructor maintain the list, so RenderAll can tell from it whether an effect still exists. No
 * pixels are handled: a picture is only a size and a shader name.
 */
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
    // The draw step's copy of the list, kept so that drawing does not allocate each frame.
    std::vector<ImageEffect*> drawing;
    bool supported = true;
};

EffectState& State() {
    static ClassState<EffectState> state;
    return state;
}

}  // namespace

ImageEffect::ImageEffect() {
    State().effects.push_back(this);
}

ImageEffect::~ImageEffect() {
    std::vector<ImageEffect*>& effects = State().effects;
    effects.erase(std::remove(effects.begin(), effects.end(), this), effects.end());
}

void ImageEffect::Blit(const RenderedPicture& source, RenderedPicture& destination,
                       const Material* material) {
    destination.width = source.width;
    destination.height = source.height;
    // Without a material the source's shader name is carried over, so a plain copy keeps it.
    destination.drawnWith = material != nullptr ? material->shader : source.drawnWith;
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
    std::vector<ImageEffect*>& effects = State().drawing;
    effects.assign(State().effects.begin(), State().effects.end());
    // All flags drop before any effect draws, so one skipped below does not count as drawn.
    for (ImageEffect* effect : effects) {
        effect->drewLastFrame_ = false;
    }
    for (ImageEffect* effect : effects) {
        const std::vector<ImageEffect*>& live = State().effects;
        // The list is searched first: effect may point to a destroyed object and must not be
        // dereferenced until it is found.
        if (std::find(live.begin(), live.end(), effect) == live.end() || !effect->IsActiveAndEnabled()) {
            continue;
        }
        const Camera* camera = effect->GetComponent<Camera>();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) {
            continue;
        }
        const RenderedPicture source{Screen::Width(), Screen::Height(), {}};
        effect->OnRenderImage(source, effect->lastPicture_);
        effect->drewLastFrame_ = true;
    }
    // Clearing keeps the vector's capacity for the next frame and leaves no stale pointers behind.
    effects.clear();
}

std::vector<const ImageEffect*> ImageEffect::DrawnLastFrame() {
    std::vector<const ImageEffect*> drawn;
    for (const ImageEffect* effect : State().effects) {
        if (effect->drewLastFrame_) {
            drawn.push_back(effect);
        }
    }
    return drawn;
}

}  // namespace engine
