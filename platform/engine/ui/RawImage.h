#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown in the user interface as it is (a video's picture), tinted by a colour. Without a
// texture of its own it shows its material's main texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;

    // What the image shows: its texture, else its material's main texture; nothing when neither is set.
    Texture* MainTexture() const {
        if (texture) {
            return texture.get();
        }
        return material ? material->mainTexture.get() : nullptr;
    }
};

}  // namespace engine
