/*
 * Emits particles by hand at random points along paths made of scene objects. Start measures the
 * paths and switches off the system's own emission; each update then turns the system's rate into
 * a whole number of particles and places them one by one. A position is found in two draws
 * weighted by length, first a path and then a segment of it, so long stretches receive more
 * particles than short ones. CachePaths builds the path list from the children of a parent object.
 */
#include "episodes/effects/EmitFromCustomPaths.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A missing point counts as the world origin, so the path keeps its number of points.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& point) {
    const engine::GameObject* object = point.Get();
    return object != nullptr ? object->Position() : engine::Vector3{};
}

}  // namespace

void EmitFromCustomPaths::RegisterType() {
    engine::TypeRegistry::Struct<TransformPath>("EmitFromCustomPaths.TransformPath")
        .Field("PathTransforms", &TransformPath::PathTransforms)
        .Field("Lengths", &TransformPath::Lengths)
        .Field("TotalLength", &TransformPath::TotalLength);
    engine::TypeRegistry::Component<EmitFromCustomPaths>("EmitFromCustomPaths")
        .Field("ExecuteInEditMode", &EmitFromCustomPaths::ExecuteInEditMode)
        .Field("PathsParent", &EmitFromCustomPaths::PathsParent)
        .Field("RandomRadius", &EmitFromCustomPaths::RandomRadius)
        .Field("TotalLength", &EmitFromCustomPaths::TotalLength)
        .Field("Paths", &EmitFromCustomPaths::Paths)
        .Field("ParticleSystem", &EmitFromCustomPaths::ParticleSystem)
        .Field("VelocityStart", &EmitFromCustomPaths::VelocityStart)
        .Field("VelocityEnd", &EmitFromCustomPaths::VelocityEnd)
        .Field("GizmosDrawAlways", &EmitFromCustomPaths::GizmosDrawAlways)
        .Field("GizmoColorCircle", &EmitFromCustomPaths::GizmoColorCircle)
        .Field("GizmoColorPath", &EmitFromCustomPaths::GizmoColorPath)
        .Operation("CachePaths", &EmitFromCustomPaths::CachePaths)
        .Operation("ClearCachedData", &EmitFromCustomPaths::ClearCachedData);
}

void EmitFromCustomPaths::Start() {
    InitializeModules();
}

void EmitFromCustomPaths::InitializeModules() {
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (system == nullptr) {
        engine::Log::Error("Particle System is null!", GetGameObject());
        return;
    }
    // Set only once a system is found, so Update tries again, and logs the error again, for as
    // long as there is none.
    _didInitialize = true;
    // Update does the emitting, and the system would otherwise add particles of its own. The rate
    // of this module is still read there.
    system->emission.enabled = false;
    system->shape.enabled = false;
    for (TransformPath& path : Paths) {
        path.Calculate();
    }
}

void EmitFromCustomPaths::Update() {
    if (!_didInitialize) {
        InitializeModules();
    }
    engine::ParticleSystem* system = ParticleSystem.Get();
    if (system == nullptr) {
        return;
    }
    const float rate = system->emission.rateOverTime.Evaluate(system->Time());
    const int n = episodes::effects::EmissionDue(_emissionRemainder, rate,
                                                 static_cast<float>(engine::Time::DeltaTime()));
    for (int i = 0; i < n; ++i) {
        _emitParams.SetPosition(GetPosition());
        // One random factor serves all axes, so velocities lie on the straight line between the
        // two ends.
        _emitParams.SetVelocity(VelocityStart + (VelocityEnd - VelocityStart) * engine::Random::Value());
        system->Emit(_emitParams, 1);
    }
}

engine::Vector3 EmitFromCustomPaths::GetPosition() {
    if (Paths.empty()) {
        return {};
    }
    // The sum is made on first use and then kept; it relies on the paths having been measured
    // already.
    if (TotalLength <= 0.0f) {
        for (const TransformPath& path : Paths) {
            TotalLength += path.TotalLength;
        }
    }
    // With paths of length 2 and 6, a draw of 5 leaves 3 after the first and -3 after the second,
    // so the second is chosen. The last path is the default in case rounding leaves r just above
    // zero.
    float r = engine::Random::Range(0.0f, TotalLength);
    TransformPath* chosen = &Paths.back();
    for (TransformPath& path : Paths) {
        r -= path.TotalLength;
        if (r <= 0.0f) {
            chosen = &path;
            break;
        }
    }
    const engine::Vector2 scatter = engine::Random::InsideUnitCircle();
    return chosen->GetPosition() + engine::Vector3{scatter.x, scatter.y, 0.0f} * RandomRadius;
}

// Each direct child of the parent is one path, and that child's own children are its points in
// order; a child with four children gives three segments.
void EmitFromCustomPaths::CachePaths() {
    const engine::GameObject* parent = PathsParent.Get();
    if (parent == nullptr) {
        engine::Log::Warning("PathsParent is null!", GetGameObject());
        return;
    }
    TotalLength = 0.0f;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const engine::GameObject& child = *parent->Child(i);
        TransformPath path;
        for (std::size_t j = 0; j < child.ChildCount(); ++j) {
            path.PathTransforms.emplace_back(child.Child(j));
        }
        path.Calculate();
        TotalLength += path.TotalLength;
        Paths.push_back(std::move(path));
    }
}

void EmitFromCustomPaths::TransformPath::Calculate() {
    // A path of n points has n - 1 lengths. While the counts match, the stored lengths stand, even
    // if points have moved; emptying Lengths forces a new measurement.
    if (!Lengths.empty() && PathTransforms.size() == Lengths.size() + 1) {
        return;
    }
    Lengths.clear();
    TotalLength = 0.0f;
    for (std::size_t i = 1; i < PathTransforms.size(); ++i) {
        const float length = Distance(PositionOf(PathTransforms[i - 1]), PositionOf(PathTransforms[i]));
        Lengths.push_back(length);
        TotalLength += length;
    }
}

// Picks a segment by length, then an even random point on it. A path without points gives the
// origin.
engine::Vector3 EmitFromCustomPaths::TransformPath::GetPosition() {
    Calculate();
    if (PathTransforms.empty()) {
        return {};
    }
    float r = engine::Random::Range(0.0f, TotalLength);
    std::size_t segment = Lengths.size();
    for (std::size_t i = 0; i < Lengths.size(); ++i) {
        r -= Lengths[i];
        if (r <= 0.0f) {
            segment = i;
            break;
        }
    }
    // The remainder keeps both indexes in range. A path with one point has no lengths, so segment
    // is 0 and both ends are that point.
    const std::size_t count = PathTransforms.size();
    const engine::Vector3 from = PositionOf(PathTransforms[segment % count]);
    const engine::Vector3 to = PositionOf(PathTransforms[(segment + 1) % count]);
    return from + (to - from) * engine::Random::Value();
}
