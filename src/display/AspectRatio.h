#pragma once

namespace display {

// The picture shape a scene was made for, as width and height (16 and 9).
struct AspectRatio {
    float widthAspect = 16.0f;
    float heightAspect = 9.0f;

    // (screen width / screen height) / (widthAspect / heightAspect): below 1 the screen is narrower.
    float ScreenFactor() const;
};

}  // namespace display
