/*
 * Each operation copies one New field to the particle system at the moment it is called, so
 * changing a field alone has no effect until its operation runs. Without a system in PS the
 * operations do nothing.
 */
#include "episodes/effects/ParticleSystemSetter.h"

#include "engine/TypeBuilder.h"

void ParticleSystemSetter::RegisterType() {
    engine::TypeRegistry::Component<ParticleSystemSetter>("ParticleSystemSetter")
        .Field("PS", &ParticleSystemSetter::PS)
        .Field("NewSimulationSpeed", &ParticleSystemSetter::NewSimulationSpeed)
        .Field("NewSortingOrder", &ParticleSystemSetter::NewSortingOrder)
        .Field("NewEmissionActive", &ParticleSystemSetter::NewEmissionActive)
        .Operation("SetSimulationSpeed", &ParticleSystemSetter::SetSimulationSpeed)
        .Operation("SetSortingOrder", &ParticleSystemSetter::SetSortingOrder)
        .Operation("SetEmissionActive", &ParticleSystemSetter::SetEmissionActive);
}

void ParticleSystemSetter::SetSimulationSpeed() {
    if (engine::ParticleSystem* system = PS.Get()) {
        system->main.simulationSpeed = NewSimulationSpeed;
    }
}

void ParticleSystemSetter::SetSortingOrder() {
    if (engine::ParticleSystem* system = PS.Get()) {
        // The sorting order belongs to the renderer, a component separate from the system, so a
        // system without one is left unchanged.
        if (auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>()) {
            renderer->sortingOrder = NewSortingOrder;
        }
    }
}

// This sets a state rather than toggling it: calling it twice with the same NewEmissionActive
// leaves the same result.
void ParticleSystemSetter::SetEmissionActive() {
    if (engine::ParticleSystem* system = PS.Get()) {
        system->emission.enabled = NewEmissionActive;
    }
}
