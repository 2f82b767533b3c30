#pragma once

#include <string_view>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

namespace episodes {

// The endless alpha flicker of the sprite and line copies: each cycle draws a period and one of the
// curves and blends the alpha between the range's ends by the curve, keeping the target's red, green
// and blue as they were when the cycle began.
class AlphaTweenCurve : public engine::Component {
public:
    engine::Vector2 Period{1.0f, 1.0f};
    engine::Vector2 MinMaxAlphaRange{0.0f, 1.0f};
    std::vector<engine::AnimationCurve> AlphaCurveList;

    // The fields of both copies, registered before them.
    static void RegisterType();

protected:
    explicit AlphaTweenCurve(std::string_view componentName) : componentName_(componentName) {}

    void OnEnable() override;

    // The target's colour; white when there is no target (nothing is written to it then either).
    virtual engine::Color ReadColor() const = 0;
    virtual void WriteColor(const engine::Color& color) = 0;

private:
    engine::Routine Flicker();

    std::string_view componentName_;
};

}  // namespace episodes
