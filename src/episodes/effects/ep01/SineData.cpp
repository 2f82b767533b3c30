/*
 * Evaluates a sine wave whose phase is given in degrees.
 */
#include "episodes/effects/ep01/SineData.h"

#include <cmath>
#include <numbers>

#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void SineData::RegisterType() {
    engine::TypeRegistry::Struct<SineData>("VTL_Episode01.SineData")
        .Field("Amplitude", &SineData::Amplitude)
        .Field("Period", &SineData::Period)
        .Field("AngleOffset", &SineData::AngleOffset);
}

float SineData::GetValue(float time) const {
    // With AngleOffset 30, Period 60 and time 1 the phase is 90 degrees, so the result is
    // Amplitude; a full wave takes 360 / Period.
    return Amplitude * std::sin((AngleOffset + Period * time) * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace VTL_Episode01
