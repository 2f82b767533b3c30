/*
 * Exposes three operations, each of which runs the action list held in its own field. The methods
 * keep no state and do not guard against repeats, so calling one twice asks for its list to be run
 * twice.
 */
#include "episodes/proxies/ep04/VTLCarWreckAnimatorProxy.h"

#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"

void VTLCarWreckAnimatorProxy::RegisterType() {
    using P = VTLCarWreckAnimatorProxy;
    engine::TypeRegistry::Component<P>("VTLCarWreckAnimatorProxy")
        .Field("TriggerSmokeVFXAL", &P::TriggerSmokeVFXAL)
        .Field("TurnOffStreetlightAL", &P::TurnOffStreetlightAL)
        .Field("TurnOffBillboardLightsAL", &P::TurnOffBillboardLightsAL)
        .Operation("TriggerSmokeVFX", &P::TriggerSmokeVFX)
        .Operation("TurnOffStreetlight", &P::TurnOffStreetlight)
        .Operation("TurnOffBillboardLights", &P::TurnOffBillboardLights);
}

// The shared helper receives the reference itself, so this class does not test whether a list is
// set.
void VTLCarWreckAnimatorProxy::TriggerSmokeVFX() {
    episodes::RunActionList(TriggerSmokeVFXAL);
}

void VTLCarWreckAnimatorProxy::TurnOffStreetlight() {
    episodes::RunActionList(TurnOffStreetlightAL);
}

void VTLCarWreckAnimatorProxy::TurnOffBillboardLights() {
    episodes::RunActionList(TurnOffBillboardLightsAL);
}
