#pragma once

#include <vector>

namespace engine {

// A curve of keys with tangents, evaluated with cubic Hermite segments; clamped outside its keys.
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    std::vector<Key> keys;  // in time order

    float Evaluate(float time) const;
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value at every time.
    static AnimationCurve Constant(float value) { return AnimationCurve{{{0.0f, value, 0.0f, 0.0f}}}; }
};

}  // namespace engine
