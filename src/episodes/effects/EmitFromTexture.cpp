/*
 * Emits particles by hand at stored points. Start turns off the system's own emission and shape
 * modules; Update then works out how many particles are due in the frame and emits them one at a
 * time through one reused _emitParams. The points lie in the local space of the source renderer's
 * object and are turned into world space at emission, so particles appear where that object is at
 * the time.
 */
#include "episodes/effects/EmitFromTexture.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

void EmitFromTexture::RegisterType() {
    engine::TypeRegistry::Component<EmitFromTexture>("EmitFromTexture")
        .Field("SourceSpriteRenderer", &EmitFromTexture::SourceSpriteRenderer)
        .Field("ParticleSystem", &EmitFromTexture::ParticleSystem)
        .Field("PolygonCollider", &EmitFromTexture::PolygonCollider)
        .Field("PositionOffsetCircleRadius", &EmitFromTexture::PositionOffsetCircleRadius)
        .Field("MaxPositions", &EmitFromTexture::MaxPositions)
        .Field("QuantPositions", &EmitFromTexture::QuantPositions)
        .Field("AlphaThreshold", &EmitFromTexture::AlphaThreshold)
        .Field("SampleBetweenPoints", &EmitFromTexture::SampleBetweenPoints)
        .Field("PositionCount", &EmitFromTexture::PositionCount)
        .Field("Positions", &EmitFromTexture::Positions)
        .Field("DebugPreviewTexture", &EmitFromTexture::DebugPreviewTexture)
        .Field("GizmoDrawPositions", &EmitFromTexture::GizmoDrawPositions)
        .Field("GizmoDrawPositionRadius", &EmitFromTexture::GizmoDrawPositionRadius)
        .Operation("ClearCachedData", &EmitFromTexture::ClearCachedData);
}

std::vector<engine::Color> EmitFromTexture::TextureFromSprite(const std::string& sprite) {
    (void)sprite;
    return {};
}

// A missing source renderer is not reported: _rendererTransform stays as it was, and while it is
// empty Update emits nothing.
void EmitFromTexture::Start() {
    if (engine::SpriteRenderer* source = SourceSpriteRenderer.Get()) {
        _rendererTransform = source->GetGameObject();
    }
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (system == nullptr) {
        engine::Log::Error("Particle System is null!", GetGameObject());
        return;
    }
    // Set only once a system was found, so Update never drives a system whose own modules were
    // left on.
    initialized_ = true;
    system->emission.enabled = false;
    system->shape.enabled = false;
}

void EmitFromTexture::Update() {
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (!initialized_ || system == nullptr) {
        return;
    }
    const float time = system->Time();
    // The rate curve is still read from the emission module, though Start disabled it.
    const float rate = system->emission.rateOverTime.Evaluate(time);
    const int n = episodes::effects::EmissionDue(_emissionRemainder, rate,
                                                 static_cast<float>(engine::Time::DeltaTime()));
    const engine::GameObject* space = _rendererTransform.Get();
    // n is not kept, so particles due in a frame without points or without a renderer object are
    // dropped.
    if (Positions.empty() || space == nullptr) {
        return;
    }
    const int count = static_cast<int>(Positions.size());
    for (int k = 0; k < n; ++k) {
        const int i = engine::Random::Range(0, count);
        engine::Vector2 local = Positions[static_cast<std::size_t>(i)];
        if (SampleBetweenPoints) {
            // The modulo joins the last point to the first: with 5 points, i = 4 gives (4 + 1) % 5
            // = 0. A single point is its own neighbour.
            const engine::Vector2 next = Positions[static_cast<std::size_t>((i + 1) % count)];
            local = local + (next - local) * engine::Random::Value();
        }
        const engine::Vector2 scatter = engine::Random::InsideUnitCircle();
        // The scatter is added after the transform, so the radius is in world units and the
        // object's scale does not stretch it.
        _emitParams.SetPosition(space->TransformPoint({local.x, local.y, 0.0f}) +
                                engine::Vector3{scatter.x, scatter.y, 0.0f} * PositionOffsetCircleRadius);
        const engine::Vector2 d = engine::Random::InsideUnitCircle();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Only the direction of d counts: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A zero
        // vector would divide by zero, so it gives a particle without velocity.
        const engine::Vector3 direction =
            length > 0.0f ? engine::Vector3{d.x / length, d.y / length, 0.0f} : engine::Vector3{};
        _emitParams.SetVelocity(direction * system->main.startSpeed.Evaluate(time));
        system->Emit(_emitParams, 1);
    }
}
