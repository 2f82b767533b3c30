#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace VTL_Episode01 {

// Frames per real second, averaged over each interval of scaled time.
class FPSCounter : public engine::Component {
public:
    float UpdateInterval = 0.5f;

    float FPS() const { return _fps; }

protected:
    void Start() override;
    void Update() override;

private:
    float _accumulatedFPS = 0.0f;
    std::int32_t _framesDrawn = 0;
    float _timeLeftForInterval = 0.0f;
    float _fps = 0.0f;
};

}  // namespace VTL_Episode01
