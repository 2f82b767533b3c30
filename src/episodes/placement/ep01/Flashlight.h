#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace VTL_Episode01 {

// Keeps a flashlight in a character's hand: it follows the character (its offset mirrored with the
// character's scale) and points where the character faces, or at the pointer.
class Flashlight : public engine::Component {
public:
    engine::Ref<engine::GameObject> SourceTransform;
    std::string SourceObjectName = "Dadiz";
    engine::Vector3 SourceToMyRotationZ{0.0f, -1.0f, 0.0f};
    engine::Ref<engine::GameObject> MyTransform;
    engine::Vector3 PositionOffset;
    float ZAngleOffset = 90.0f;
    bool RotateToMouse = false;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VTL_Episode01
