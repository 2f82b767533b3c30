#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

// Small pieces the scene effects share.
namespace episodes::effects {

// The colour with only its alpha replaced.
inline engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Sets the enabled flag of every listed component that still exists, in list order.
void SetAllEnabled(const std::vector<engine::Ref<engine::Component>>& components, bool value);

// The linear blend with the factor clamped to 0..1.
float LerpClamped(float a, float b, float t);

// One rise or fall of episode 1's random oscillations: its length and bounds, drawn from their ranges.
struct RandomLeg {
    float length = 0.0f;
    float low = 0.0f;
    float high = 0.0f;

    static RandomLeg Draw(engine::Vector2 lengthRange, engine::Vector2 lowRange, engine::Vector2 highRange);
    // The value time seconds into the leg: from low to high when rising, else back.
    float ValueAt(float time, bool rising) const {
        return Lerp(low, high, rising ? time / length : 1.0f - time / length);
    }
};

// Turns the object further by Euler angles in degrees, in its own space (after its own rotation); the
// angles read back stay within 0..360 however long it spins.
void Turn(engine::GameObject& object, engine::Vector3 degrees);

// Turns the object further by degrees about the axis into the screen, as Turn does.
inline void TurnAboutZ(engine::GameObject& object, float degrees) {
    Turn(object, {0.0f, 0.0f, degrees});
}

// Whole particles due this frame at the given rate; the fraction left over is carried in remainder.
int EmissionDue(float& remainder, float rate, float deltaTime);

// An effect whose list is empty (or too short) cannot run: the error names the component and the
// problem, and the effect's loop ends instead of indexing into nothing.
void ReportUnusableList(std::string_view component, std::string_view problem, const engine::Object* context);

// A cycle of an endless loop whose length is 0 or negative would begin the next one in the same frame
// for ever; such a cycle waits one frame.
inline bool CycleNeedsFrame(float length) {
    return !(length > 0.0f);
}

}  // namespace episodes::effects
