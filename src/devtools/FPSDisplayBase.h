#pragma once

#include <string>

#include "engine/Component.h"

// The frame-time label of the episodes' FPSDisplay copies: an exponential smoothing of the frame time
// (scaled or unscaled, by copy), drawn each GUI pass as "16.7 ms (60 fps)".
class FPSDisplayBase : public engine::Component {
public:
    // Smoothed frame time in seconds.
    float deltaTime = 0.0f;

    std::string LabelText() const;

protected:
    explicit FPSDisplayBase(bool unscaled) : unscaled_(unscaled) {}

    void Update() override;
    void OnGUI() override;

private:
    bool unscaled_;
};
