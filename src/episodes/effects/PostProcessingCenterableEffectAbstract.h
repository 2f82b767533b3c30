#pragma once

#include "engine/ImageEffect.h"
#include "engine/Vector2.h"

// A full-screen effect whose centre can be moved, in viewport units (0 to 1 across the camera's view,
// from its bottom-left corner).
class PostProcessingCenterableEffectAbstract : public engine::ImageEffect {
public:
    virtual engine::Vector2 GetCenter() const = 0;
    virtual void SetCenter(engine::Vector2 center) = 0;
};
