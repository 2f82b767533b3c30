#pragma once

#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

// Changes a particle system's simulation speed, renderer order or emission when a scene asks.
class ParticleSystemSetter : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    float NewSimulationSpeed = 1.0f;
    int NewSortingOrder = 0;
    bool NewEmissionActive = false;

    static void RegisterType();

    void SetSimulationSpeed();
    void SetSortingOrder();
    void SetEmissionActive();
};
