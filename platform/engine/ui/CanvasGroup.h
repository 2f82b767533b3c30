#pragma once

#include "engine/Component.h"

namespace engine {

// Alpha and interactivity for everything below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
};

}  // namespace engine
