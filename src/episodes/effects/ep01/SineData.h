#pragma once

namespace VTL_Episode01 {

// A sine wave stored with the scene: amplitude, degrees of phase per unit of time and a phase offset.
struct SineData {
    float Amplitude = 0.0f;
    float Period = 0.0f;
    float AngleOffset = 0.0f;

    static void RegisterType();

    float GetValue(float time) const;
};

}  // namespace VTL_Episode01
