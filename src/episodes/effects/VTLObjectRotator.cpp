/*
 * Turns an object and moves it up and down along y, one step per frame while start is set. Start
 * draws the first rise through StartRotating, and Update then runs a two-phase cycle on
 * deltaCounter, which climbs past delta, falls below zero and begins again with a new random rise.
 */
#include "episodes/effects/VTLObjectRotator.h"

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

template <int Episode>
void VTLObjectRotator<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<VTLObjectRotator>(name)
        .Field("PlayThumbleSoundAL", &VTLObjectRotator::PlayThumbleSoundAL)
        .Field("start", &VTLObjectRotator::start)
        .Field("speed", &VTLObjectRotator::speed)
        .Field("DeltaMax", &VTLObjectRotator::DeltaMax)
        .Field("DeltaMin", &VTLObjectRotator::DeltaMin)
        .Field("deltaCounter", &VTLObjectRotator::deltaCounter)
        .Field("upPhase", &VTLObjectRotator::upPhase)
        .Field("factor", &VTLObjectRotator::factor)
        .Operation("StartRotating", &VTLObjectRotator::StartRotating);
}

template <int Episode>
void VTLObjectRotator<Episode>::Start() {
    StartRotating();
}

template <int Episode>
void VTLObjectRotator<Episode>::StartRotating() {
    // Update divides by delta, so a rise has to be drawn before the first moving frame; the
    // counter and the phase are left as they are.
    delta = engine::Random::Range(DeltaMin, DeltaMax);
}

template <int Episode>
void VTLObjectRotator<Episode>::Update() {
    if (!start) {
        return;
    }
    engine::GameObject& object = *GetGameObject();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // The factor 60 makes speed an amount per sixtieth of a second, independent of the frame rate.
    effects::TurnAboutZ(object, 60.0f * dt * speed);
    const float ratio = deltaCounter / delta;
    // With delta 2, a counter of 0.4 (ratio 0.2) moves at factor 4, 1.0 at 2 and 1.6 at 1, in both
    // phases.
    factor = ratio < 0.3f ? 4.0f : (ratio < 0.7f ? 2.0f : 1.0f);
    const float step = dt * factor;
    engine::Vector3 position = object.Position();
    if (upPhase) {
        deltaCounter += step;
        position.y += step;
        object.SetPosition(position);
        // The overshoot is not trimmed: y and the counter change by the same step, so the object
        // does not drift over many cycles.
        if (deltaCounter > delta) {
            upPhase = false;
        }
        return;
    }
    deltaCounter -= step;
    position.y -= step;
    object.SetPosition(position);
    if (deltaCounter < 0.0f) {
        delta = engine::Random::Range(DeltaMin, DeltaMax);
        upPhase = true;
        RunActionList(PlayThumbleSoundAL);
    }
}

template class VTLObjectRotator<3>;
template class VTLObjectRotator<4>;

}  // namespace episodes
