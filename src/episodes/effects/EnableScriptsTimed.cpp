/*
 * Waits Duration, sets the whole Components list to NewEnabled and, with UseOtherEnabled, sets it
 * to the opposite after OtherDuration. OnEnable or a call to StartTiming starts the timing, while
 * ChangeEnabled switches the list at once.
 */
#include "episodes/effects/EnableScriptsTimed.h"

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void EnableScriptsTimed::RegisterType() {
    engine::TypeRegistry::Component<EnableScriptsTimed>("EnableScriptsTimed")
        .Field("TimeOnEnable", &EnableScriptsTimed::TimeOnEnable)
        .Field("Duration", &EnableScriptsTimed::Duration)
        .Field("NewEnabled", &EnableScriptsTimed::NewEnabled)
        .Field("UseOtherEnabled", &EnableScriptsTimed::UseOtherEnabled)
        .Field("OtherDuration", &EnableScriptsTimed::OtherDuration)
        .Field("Components", &EnableScriptsTimed::Components)
        .Operation("StartTiming", &EnableScriptsTimed::StartTiming)
        .Operation("ChangeEnabled", &EnableScriptsTimed::ChangeEnabled);
}

void EnableScriptsTimed::OnEnable() {
    if (TimeOnEnable) {
        StartTiming();
    }
}

void EnableScriptsTimed::StartTiming() {
    StartRoutine(Timing());
}

void EnableScriptsTimed::ChangeEnabled(bool value) {
    episodes::effects::SetAllEnabled(Components, value);
}

engine::Routine EnableScriptsTimed::Timing() {
    co_await engine::WaitForSeconds{Duration};
    ChangeEnabled(NewEnabled);
    if (UseOtherEnabled) {
        co_await engine::WaitForSeconds{OtherDuration};
        // This sets the opposite of NewEnabled, not the state each component had before. With
        // Duration 1, OtherDuration 3 and NewEnabled false, the list goes off after 1 second and
        // on after 4.
        ChangeEnabled(!NewEnabled);
    }
}
