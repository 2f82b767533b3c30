#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"

// Takes over a particle system's emission and places each particle on hand-drawn paths (the children
// of the children of PathsParent), a path chosen in proportion to its length, scattered in a circle.
class EmitFromCustomPaths : public engine::Component {
public:
    // One open path through its points, with the lengths of its segments cached.
    struct TransformPath {
        std::vector<engine::Ref<engine::GameObject>> PathTransforms;
        std::vector<float> Lengths;
        float TotalLength = 0.0f;

        void Calculate();
        engine::Vector3 GetPosition();
    };

    bool ExecuteInEditMode = false;
    engine::Ref<engine::GameObject> PathsParent;
    float RandomRadius = 1.0f;
    float TotalLength = 0.0f;
    std::vector<TransformPath> Paths;
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    float _emissionRemainder = 0.0f;
    engine::EmitParams _emitParams;
    engine::Vector3 VelocityStart;
    engine::Vector3 VelocityEnd;
    bool GizmosDrawAlways = true;
    engine::Color GizmoColorCircle{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color GizmoColorPath{1.0f, 1.0f, 1.0f, 1.0f};
    bool _didInitialize = false;

    static void RegisterType();

    engine::Vector3 GetPosition();
    void InitializeModules();
    void CachePaths();
    void ClearCachedData() { Paths.clear(); }

protected:
    void Start() override;
    void Update() override;
};
