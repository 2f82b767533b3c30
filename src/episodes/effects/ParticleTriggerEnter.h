#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

// Raises a scene event once in each step in which particles of its system entered a trigger zone.
class ParticleTriggerEnter : public engine::Component, public engine::IParticleTriggerHandler {
public:
    engine::Ref<engine::ParticleSystem> MyParticleSystem;
    std::vector<engine::Particle> enter;
    engine::EventList<> OnParticleEntered;

    static void RegisterType();

    void OnParticleTrigger() override;

protected:
    void OnEnable() override;
};
