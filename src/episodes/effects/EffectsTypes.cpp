/*
 * Registers the screen effects, their value driver and the centre keeper with the type registry,
 * once per run of the program. The first call does the work, and a flag local to the function
 * turns later calls into no-ops, so several callers may ask for the types without arranging an
 * order among themselves.
 */
#include "episodes/effects/EffectsTypes.h"

#include <string>

#include "engine/TypeBuilder.h"
#include "episodes/effects/FilmGrainScreenFilter.h"
#include "episodes/effects/PreserveScreenCenter.h"
#include "episodes/effects/RedScaleScreenFilter.h"
#include "episodes/effects/SetValueBehaviour.h"
#include "episodes/effects/ShockWaveScreenDistortion.h"

namespace {

// Works for a class that has these three fields and SetValue; the name comes from the caller
// because two classes share the list.
template <class Filter>
void RegisterFilmGrain(const std::string& name) {
    engine::TypeRegistry::Component<Filter>(name)
        .Field("SCShader", &Filter::SCShader)
        .Field("TimeX", &Filter::TimeX)
        .Field("Value", &Filter::Value)
        .Operation("SetValue", &Filter::SetValue);
}

}  // namespace

void RegisterEffectsTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made while the registrations are still running returns
    // at once instead of beginning again. The flag is a plain bool, so calls are expected from one
    // thread.
    registered = true;
    using engine::TypeRegistry;
    TypeRegistry::Component<RedScaleScreenFilter>("RedScaleScreenFilter")
        .Field("SCShader", &RedScaleScreenFilter::SCShader);
    RegisterFilmGrain<FilmGrainScreenFilter>("FilmGrainScreenFilter");
    RegisterFilmGrain<VTL_Episode04::FilmGrainScreenFilter>("VTL_Episode04.FilmGrainScreenFilter");
    using Wave = ShockWaveScreenDistortion;
    // The member names in quotes are what the registry knows; they do not follow a rename of the
    // C++ member.
    TypeRegistry::Component<Wave>("ShockWaveScreenDistortion")
        .Field("SCShader", &Wave::SCShader)
        .Field("TimeX", &Wave::TimeX)
        .Field("PosX", &Wave::PosX)
        .Field("PosY", &Wave::PosY)
        .Field("Value", &Wave::Value)
        .Field("Size", &Wave::Size)
        .Field("LoopOnEnable", &Wave::LoopOnEnable)
        .Field("StartEndLoopValue", &Wave::StartEndLoopValue)
        .Field("UseAnimCurve", &Wave::UseAnimCurve)
        .Field("Curve", &Wave::Curve)
        .Field("Duration", &Wave::Duration)
        .Operation("LoopOnce", &Wave::LoopOnce);
    using Keeper = PreserveScreenCenter;
    // Values go in as fields and methods as operations, so a new public method is reachable by
    // name only after it is added here.
    TypeRegistry::Component<Keeper>("PreserveScreenCenter")
        .Field("CenterableEffect", &Keeper::CenterableEffect)
        .Field("CacheOnEnable", &Keeper::CacheOnEnable)
        .Field("UseTransform", &Keeper::UseTransform)
        .Field("ReferenceTransform", &Keeper::ReferenceTransform)
        .Field("ReferenceCamera", &Keeper::ReferenceCamera)
        .Field("CachedCenter", &Keeper::CachedCenter)
        .Field("ScreenSize", &Keeper::ScreenSize)
        .Field("TransformReferences", &Keeper::TransformReferences)
        .Operation("SwitchToNextTarget", &Keeper::SwitchToNextTarget)
        .Operation("GoToTargetAtIndex", &Keeper::GoToTargetAtIndex)
        .Operation("CacheCenter", &Keeper::CacheCenter)
        .Operation("UpdateCenter", &Keeper::UpdateCenter);
    // TweenValue is the one operation of this type; the rest are settings.
    TypeRegistry::Component<SetValueBehaviour>("SetValueBehaviour")
        .Field("Target", &SetValueBehaviour::Target)
        .Field("Duration", &SetValueBehaviour::Duration)
        .Field("ResetOnDisable", &SetValueBehaviour::ResetOnDisable)
        .Field("ValueRange", &SetValueBehaviour::ValueRange)
        .Field("UseCurve", &SetValueBehaviour::UseCurve)
        .Field("Curve", &SetValueBehaviour::Curve)
        .Field("StartOnEnable", &SetValueBehaviour::StartOnEnable)
        .Operation("TweenValue", &SetValueBehaviour::TweenValue);
}
