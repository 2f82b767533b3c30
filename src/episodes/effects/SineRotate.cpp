/*
 * Computes an angle directly from the real-time clock each frame and writes it to the object, so
 * no swing state is stored and instances with equal settings move in step.
 */
#include "episodes/effects/SineRotate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

template <int Episode>
void SineRotate<Episode>::RegisterType(const std::string& name) {
    auto type = engine::TypeRegistry::Component<SineRotate>(name)
                    .Field("AngleStart", &SineRotate::AngleStart)
                    .Field("AngleEnd", &SineRotate::AngleEnd)
                    .Field("Period", &SineRotate::Period)
                    .Field("AngleOffset", &SineRotate::AngleOffset);
    // UseLinear is registered for episode 1 only, matching the test in Factor.
    if constexpr (Episode == 1) {
        type.Field("UseLinear", &SineRotate::UseLinear);
    }
}

template <int Episode>
void SineRotate<Episode>::Start() {
    MyTransform = GetGameObject();
}

template <int Episode>
float SineRotate<Episode>::Factor(double t) const {
    // The lower bound keeps a zero or negative Period from reaching the divisions below.
    const double p = std::max(static_cast<double>(Period), 0.01);
    if (Episode == 1 && UseLinear) {
        // Rises from 0 to 1 over each period and starts over: with p = 1, t = 1.25 gives 0.25.
        // AngleOffset has no part here.
        const double r = std::fmod(t, 2.0 * p);
        return static_cast<float>((r > p ? r - p : r) / p);
    }
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    // AngleOffset counts in whole cycles. With Period 1 and no offset, t = 0.25 gives factor 1,
    // which is AngleEnd.
    return static_cast<float>(std::sin(kTwoPi * t / p + kTwoPi * AngleOffset) * 0.5 + 0.5);
}

template <int Episode>
void SineRotate<Episode>::Update() {
    engine::GameObject* target = MyTransform.Get();
    if (target == nullptr) {
        return;
    }
    const float angle =
        effects::LerpClamped(AngleStart, AngleEnd, Factor(engine::Time::RealtimeSinceStartup()));
    // The x and y angles are overwritten with 0.
    target->SetEulerAngles({0.0f, 0.0f, angle});
}

template class SineRotate<1>;
template class SineRotate<2>;
template class SineRotate<3>;
template class SineRotate<4>;

}  // namespace episodes
