#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace VTL_Episode02 {

// A boat that drifts along a direction and is destroyed past either of two bounds.
class PierBoatController : public engine::Component {
public:
    float Speed = 1.0f;
    float RightBoundary = 20.0f;
    float LeftBoundary = -20.0f;
    engine::Vector3 Direction{1.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> myTransform;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VTL_Episode02
