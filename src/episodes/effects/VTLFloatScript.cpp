/*
 * Steps an object through timed moves, one Update at a time. After the delay, Update either
 * advances the current phase through ExecutePhase or, once that phase is marked executed, spends
 * the frame choosing the next. After the last phase the marks are cleared and the list begins
 * again.
 */
#include "episodes/effects/VTLFloatScript.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

template <int Episode>
void VTLFloatScript<Episode>::RegisterType(const std::string& name) {
    // Both episode versions share this struct, so whichever registers first adds it and the other
    // skips it.
    if (engine::TypeRegistry::Find(std::type_index(typeid(VTLFloatPhase))) == nullptr) {
        engine::TypeRegistry::Struct<VTLFloatPhase>("VTLFloatPhase")
            .Field("Direction", &VTLFloatPhase::Direction)
            .Field("Distance", &VTLFloatPhase::Distance)
            .Field("StayInPlace", &VTLFloatPhase::StayInPlace)
            .Field("Time", &VTLFloatPhase::Time)
            .Field("IsExecuted", &VTLFloatPhase::IsExecuted);
    }
    engine::TypeRegistry::Component<VTLFloatScript>(name)
        .Field("Phases", &VTLFloatScript::Phases)
        .Field("StartingDelay", &VTLFloatScript::StartingDelay)
        .Field("currentPhase", &VTLFloatScript::currentPhase);
}

template <int Episode>
void VTLFloatScript<Episode>::Start() {
    myTransform = GetGameObject();
}

template <int Episode>
void VTLFloatScript<Episode>::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // Nothing here resets this counter, so the delay runs once and not before each cycle.
    if (startingDelayCounter < StartingDelay) {
        startingDelayCounter += dt;
        return;
    }
    // currentPhase can come from the scene, so it is checked before indexing. The check runs every
    // frame, while the report is made once.
    if (Phases.empty() || currentPhase < 0 || currentPhase >= static_cast<int>(Phases.size())) {
        if (!reported_) {
            reported_ = true;
            effects::ReportUnusableList("VTLFloatScript",
                                        Phases.empty() ? "Phases is empty" : "currentPhase is outside Phases",
                                        GetGameObject());
        }
        return;
    }
    VTLFloatPhase& phase = Phases[static_cast<std::size_t>(currentPhase)];
    if (!phase.IsExecuted) {
        ExecutePhase(phase);
    } else if (currentPhase == static_cast<int>(Phases.size()) - 1) {
        // Without clearing the marks, the next cycle would find every phase executed and step
        // through the list without moving.
        ResetPhases();
        currentPhase = 0;
    } else {
        ++currentPhase;
    }
}

template <int Episode>
void VTLFloatScript<Episode>::ExecutePhase(VTLFloatPhase& phase) {
    engine::GameObject* object = myTransform.Get();
    if (object == nullptr) {
        return;
    }
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    currentPhaseTimeCounter += dt;
    // A phase without a length moves its whole distance at once instead of by an infinite speed.
    const float share = phase.Time > 0.0f ? dt / phase.Time : 1.0f;
    // With Time 2, Distance 4 and a frame of 0.5 seconds, share is 0.25 and the object moves by
    // Direction times 1. Direction is not normalised, so its length scales the move.
    object->SetPosition(object->Position() + phase.Direction * (share * phase.Distance));
    if (currentPhaseTimeCounter >= phase.Time) {
        phase.IsExecuted = true;
        // The counter is shared by all phases and must return to 0 before the next one starts.
        currentPhaseTimeCounter = 0.0f;
    }
}

template <int Episode>
void VTLFloatScript<Episode>::ResetPhases() {
    for (VTLFloatPhase& phase : Phases) {
        phase.IsExecuted = false;
    }
}

// The template bodies live in this source file, so each episode number in use needs an
// instantiation here.
template class VTLFloatScript<3>;
template class VTLFloatScript<4>;

}  // namespace episodes
