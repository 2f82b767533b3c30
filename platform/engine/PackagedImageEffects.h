#pragma once

#include <string>

#include "engine/ImageEffect.h"

namespace engine {

// The image-effects package's vignette: the picture darkens towards its edges.
class VignetteEffect final : public ImageEffect {
public:
    float radius = 1.0f;
    float darkness = 0.5f;

    void OnRenderImage(const RenderedPicture& source, RenderedPicture& destination) override {
        Blit(source, destination);
        destination.drawnWith = "Vignette";
    }
};

// The image-effects package's old film: flicker, luminosity, vignette and negative over the picture, with
// a second texture (scratches) laid over it.
class OldFilmEffect final : public ImageEffect {
public:
    float speed = 1.0f;
    float luminosity = 1.0f;
    float vignette = 1.0f;
    float negative = 0.0f;
    std::string texture2;

    void OnRenderImage(const RenderedPicture& source, RenderedPicture& destination) override {
        Blit(source, destination);
        destination.drawnWith = "OldFilm";
    }
};

}  // namespace engine
