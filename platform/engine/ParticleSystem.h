#pragma once

#include <cstddef>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace engine {

class Collider2D;

// One live particle of a system.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    bool inTrigger = false;  // inside one of the system's trigger zones at the last step
};

// What Emit sets of each particle; the rest comes from the system's own settings.
struct EmitParams {
    Vector3 position;
    Vector3 velocity;
    bool applyPosition = false;
    bool applyVelocity = false;

    void SetPosition(Vector3 value) {
        position = value;
        applyPosition = true;
    }
    void SetVelocity(Vector3 value) {
        velocity = value;
        applyVelocity = true;
    }
    void ResetPosition() { applyPosition = false; }
    void ResetVelocity() { applyVelocity = false; }
};

// What a component on a particle system's object implements to hear of the particles that entered the
// system's trigger zones in a step.
class IParticleTriggerHandler {
public:
    virtual ~IParticleTriggerHandler() = default;
    virtual void OnParticleTrigger() = 0;
};

// Draws the particles of the system on its object.
class ParticleSystemRenderer : public Renderer {};

// A particle system: it emits by its rate over time (a curve over its playback time) while emission is
// on and it plays, from its object's position (scattered in a unit circle when its shape is on) at its
// start speed in a random direction; code may emit particles of its own with Emit. Particles move by
// their velocity and die after the start lifetime. All particles live in storage reserved for
// maxParticles when the system wakes, so a running system allocates nothing.
class ParticleSystem : public Component {
public:
    struct MainModule {
        AnimationCurve startSpeed = AnimationCurve::Constant(5.0f);
        float startLifetime = 5.0f;
        float simulationSpeed = 1.0f;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        AnimationCurve rateOverTime = AnimationCurve::Constant(10.0f);
    };
    struct ShapeModule {
        bool enabled = true;
    };
    struct TriggerModule {
        bool enabled = false;
        std::vector<Ref<Collider2D>> colliders;
    };
    enum class TriggerEventType { Enter };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    TriggerModule trigger;
    bool playOnAwake = true;

    // Seconds of playback since the system began playing (by its simulation speed).
    float Time() const { return time_; }
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Emit(const EmitParams& params, int count);
    // Each of these also applies to the particle systems below the object when withChildren is set.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    // The particles that entered a trigger zone in the last step; returns their number.
    int GetTriggerParticles(TriggerEventType type, std::vector<Particle>& out) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne(const EmitParams& params);
    void ApplyTo(bool withChildren, void (ParticleSystem::*own)());
    void PlayOwn();
    void PauseOwn();
    void StopOwn();
    void Simulate(float dt);
    void TestTriggers();

    std::vector<Particle> particles_;
    std::vector<std::size_t> entered_;
    float time_ = 0.0f;
    float emissionCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
