/*
 * OnEnable finds the particle system and makes room in the list; OnParticleTrigger then fetches
 * the entered particles and raises the event if there are some.
 */
#include "episodes/effects/ParticleTriggerEnter.h"

#include "engine/TypeBuilder.h"

void ParticleTriggerEnter::RegisterType() {
    engine::TypeRegistry::Component<ParticleTriggerEnter>("ParticleTriggerEnter")
        .Field("MyParticleSystem", &ParticleTriggerEnter::MyParticleSystem)
        .Field("OnParticleEntered", &ParticleTriggerEnter::OnParticleEntered);
}

void ParticleTriggerEnter::OnEnable() {
    // A system set in the scene takes precedence over the one on this object.
    if (MyParticleSystem.Get() == nullptr) {
        MyParticleSystem = GetComponent<engine::ParticleSystem>();
    }
    // The list is filled in place at every event; room for the system's particles keeps that from
    // allocating.
    if (const engine::ParticleSystem* system = MyParticleSystem.Get()) {
        // A negative maximum would turn into a huge size in the cast, so it counts as zero.
        enter.reserve(
            static_cast<std::size_t>(system->main.maxParticles > 0 ? system->main.maxParticles : 0));
    }
}

void ParticleTriggerEnter::OnParticleTrigger() {
    const engine::ParticleSystem* system = MyParticleSystem.Get();
    if (system == nullptr) {
        return;
    }
    // The list is filled before the event is raised, which happens once however many particles
    // entered.
    if (system->GetTriggerParticles(engine::ParticleSystem::TriggerEventType::Enter, enter) > 0) {
        OnParticleEntered.Invoke();
    }
}
