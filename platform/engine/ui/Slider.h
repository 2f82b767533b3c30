#pragma once

#include "engine/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum; a change of value invokes its value list. A left or right
// move without a neighbour that way steps the value by a tenth of the range (1 with whole numbers).
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    EventList<float> onValueChanged;

    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    void OnMove(MoveDirection direction) override;

private:
    float Constrain(float v) const;
};

}  // namespace engine
