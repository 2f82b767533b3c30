#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace VTL_Episode04 {

// A cloud that wraps around between two margins with a new speed instead of being destroyed.
class CloudMoverEp04 : public engine::Component {
public:
    engine::Vector2 MoveSpeedRange{1.0f, 1.0f};
    engine::Vector3 MoveDirectionScale{1.0f, 0.0f, 0.0f};
    bool UseLocalRotationDirection = false;
    float LeftMargin = -20.0f;
    float Rightmargin = 20.0f;
    bool UseYMargin = false;
    float UpMargin = 16.0f;
    float DownMargin = -16.0f;
    engine::Ref<engine::GameObject> myTransform;
    float _currentSpeed = 0.0f;
    engine::Vector3 _moveDirection;

    static void RegisterType();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace VTL_Episode04
