/*
 * Both setters pass through Constrain, and left or right moves step the value through SetValue, so
 * a step that changes it reaches the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
    // Ordering the bounds keeps std::clamp's precondition that low does not exceed high, even for
    // a reversed range.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    const float v = Constrain(newValue);
    // Compared after constraining: at 1 in a 0 to 1 range, a step to 1.1 gives 1 again and invokes
    // nothing.
    if (v == value) {
        return;
    }
    value = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Constrain(newValue);
}

void Slider::OnMove(MoveDirection direction) {
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    if (direction == MoveDirection::Left && IsInteractable() && FindSelectableOnLeft() == nullptr) {
        SetValue(value - step);
    } else if (direction == MoveDirection::Right && IsInteractable() && FindSelectableOnRight() == nullptr) {
        SetValue(value + step);
    } else {
        Navigate(direction);
    }
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value - minValue) / (maxValue - minValue);
}

}  // namespace engine
