/*
 * Holds the shared helpers that are not inline; they keep no state, so a value that must last
 * between calls, such as the emission remainder, belongs to the caller.
 */
#include "episodes/effects/EffectSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

namespace episodes::effects {

void SetAllEnabled(const std::vector<engine::Ref<engine::Component>>& components, bool value) {
    for (const engine::Ref<engine::Component>& component : components) {
        if (engine::Component* c = component.Get()) {
            c->SetEnabled(value);
        }
    }
}

float LerpClamped(float a, float b, float t) {
    return Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

// The draws are independent, so low can exceed high if the two ranges overlap.
RandomLeg RandomLeg::Draw(engine::Vector2 lengthRange, engine::Vector2 lowRange, engine::Vector2 highRange) {
    RandomLeg leg;
    leg.length = engine::Random::Range(lengthRange.x, lengthRange.y);
    leg.low = engine::Random::Range(lowRange.x, lowRange.y);
    leg.high = engine::Random::Range(highRange.x, highRange.y);
    return leg;
}

void Turn(engine::GameObject& object, engine::Vector3 degrees) {
    // The new turn stands on the right of the product, which applies it in the object's own axes;
    // swapping the factors would turn it about the parent or world axes.
    const engine::Quaternion turned =
        engine::Quaternion::Euler(object.EulerAngles()) * engine::Quaternion::Euler(degrees);
    object.SetEulerAngles(turned.EulerAngles());
}

int EmissionDue(float& remainder, float rate, float deltaTime) {
    // A remainder of 0.25 at rate 30 over 0.05 seconds gives 1.75: one particle now, 0.75 carried
    // on.
    const float due = remainder + rate * deltaTime;
    const float whole = std::floor(due);
    remainder = due - whole;
    return whole > 0.0f ? static_cast<int>(whole) : 0;
}

void ReportUnusableList(std::string_view component, std::string_view problem, const engine::Object* context) {
    engine::Log::Error(std::string(component) + ": " + std::string(problem) + "; the effect stops", context);
}

}  // namespace episodes::effects
