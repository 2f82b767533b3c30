/*
 * Declares a component that pairs each of its operations with the action list of the same name
 * plus AL, so an animation can start lists by operation name.
 */
#pragma once

#include "adventure/Episode04.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Lets the car-wreck animation's events run three scene action lists.
class VTLCarWreckAnimatorProxy : public engine::Component {
public:
    engine::Ref<Qv_Episode04::FrameworkActionList> TriggerSmokeVFXAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> TurnOffStreetlightAL;
    engine::Ref<Qv_Episode04::FrameworkActionList> TurnOffBillboardLightsAL;

    static void RegisterType();

    void TriggerSmokeVFX();
    void TurnOffStreetlight();
    void TurnOffBillboardLights();
};
