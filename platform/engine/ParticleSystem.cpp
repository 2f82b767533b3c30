/*
 * Runs particles on the CPU: while the system plays, each Update emits what the rate has earned,
 * ages and moves the particles, then tests them against the trigger zones. Play, Pause and Stop
 * only change flags and the playback clock, for this system or for a whole hierarchy. Indices of
 * newly entered particles are kept from one step to the next, for handlers to fetch with
 * GetTriggerParticles.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    // The clamp comes before the cast, since a negative limit would turn into a huge size.
    particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    entered_.reserve(particles_.capacity());
    if (playOnAwake) {
        playing_ = true;
    }
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne(params);
    }
}

void ParticleSystem::EmitOne(const EmitParams& params) {
    // At the limit the new particle is dropped; no older one makes room for it.
    if (particles_.size() >= static_cast<std::size_t>(std::max(main.maxParticles, 0))) {
        return;
    }
    Particle p;
    const Vector3 origin = GetGameObject()->Position();
    // A given position is used as it stands, without adding the object's own.
    if (params.applyPosition) {
        p.position = params.position;
    } else if (shape.enabled) {
        const Vector2 scatter = Random::InsideUnitCircle();
        p.position = origin + Vector3{scatter.x, scatter.y, 0.0f};
    } else {
        p.position = origin;
    }
    if (params.applyVelocity) {
        p.velocity = params.velocity;
    } else {
        // Any direction in the XY plane, so z gets no speed.
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float speed = main.startSpeed.Evaluate(time_);
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0.0f} * speed;
    }
    p.lifetime = main.startLifetime;
    particles_.push_back(p);
}

// With children, every particle system on this object is reached as well, not only this one;
// inactive objects are not passed over.
void ParticleSystem::ApplyTo(bool withChildren, void (ParticleSystem::*own)()) {
    if (!withChildren) {
        (this->*own)();
        return;
    }
    // Depth first without a list, so that a call allocates nothing.
    struct Walk {
        static void Visit(GameObject& object, void (ParticleSystem::*fn)()) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                if (auto* system = dynamic_cast<ParticleSystem*>(object.ComponentAt(i))) {
                    (system->*fn)();
                }
            }
            for (std::size_t i = 0; i < object.ChildCount(); ++i) {
                Visit(*object.Child(i), fn);
            }
        }
    };
    Walk::Visit(*GetGameObject(), own);
}

void ParticleSystem::Play(bool withChildren) {
    ApplyTo(withChildren, &ParticleSystem::PlayOwn);
}
void ParticleSystem::Pause(bool withChildren) {
    ApplyTo(withChildren, &ParticleSystem::PauseOwn);
}
void ParticleSystem::Stop(bool withChildren) {
    ApplyTo(withChildren, &ParticleSystem::StopOwn);
}

void ParticleSystem::PlayOwn() {
    playing_ = true;
    paused_ = false;
}
void ParticleSystem::PauseOwn() {
    paused_ = true;
}
// Rewinds the clock and forgets the fraction of a particle still owed, which a pause keeps.
// Particles already emitted stay in the list.
void ParticleSystem::StopOwn() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    emissionCarry_ = 0.0f;
}

void ParticleSystem::Update() {
    if (!IsPlaying()) {
        return;
    }
    Simulate(static_cast<float>(engine::Time::DeltaTime()) * main.simulationSpeed);
}

void ParticleSystem::Simulate(float dt) {
    if (emission.enabled) {
        // The fraction is carried over so that low rates still emit. At rate 10 and steps of 0.016
        // each step earns 0.16; the seventh reaches 1.12, emits one particle and carries 0.12.
        const float due = emissionCarry_ + emission.rateOverTime.Evaluate(time_) * dt;
        const float whole = std::floor(due);
        emissionCarry_ = due - whole;
        const EmitParams own;
        for (int i = 0; i < static_cast<int>(whole); ++i) {
            EmitOne(own);
        }
    }
    time_ += dt;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        // The last particle takes the dead one's place, and i stays put so that it is aged and
        // moved too. This changes the order, so indices do not outlive a step.
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position = p.position + p.velocity * dt;
        ++i;
    }
    TestTriggers();
}

void ParticleSystem::TestTriggers() {
    // Cleared even when triggers are off, so that old indices are never read against the reordered
    // list.
    entered_.clear();
    if (!trigger.enabled) {
        return;
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        bool inside = false;
        for (const Ref<Collider2D>& zone : trigger.colliders) {
            const Collider2D* collider = zone.Get();
            if (collider != nullptr && collider->IsActiveAndEnabled() &&
                collider->OverlapPoint({p.position.x, p.position.y})) {
                inside = true;
                break;
            }
        }
        // Only the change from outside all zones to inside one counts; passing between overlapping
        // zones is no new entry.
        if (inside && !p.inTrigger) {
            entered_.push_back(i);
        }
        p.inTrigger = inside;
    }
    if (entered_.empty()) {
        return;
    }
    // Handlers run after all particles were tested, so they find the full list.
    GameObject& object = *GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (auto* handler = dynamic_cast<IParticleTriggerHandler*>(component);
            handler != nullptr && component->IsActiveAndEnabled()) {
            handler->OnParticleTrigger();
        }
    }
}

int ParticleSystem::GetTriggerParticles(TriggerEventType type, std::vector<Particle>& out) const {
    (void)type;
    out.clear();
    for (std::size_t index : entered_) {
        // Hands out copies; changing them leaves the system's particles as they are.
        out.push_back(particles_[index]);
    }
    return static_cast<int>(out.size());
}

}  // namespace engine
