/*
 * Carries an object along a fixed direction and puts it back at the opposite margin when its x
 * leaves the allowed range. Enabling picks the speed and direction, which Update then applies each
 * frame. A wrap draws a new speed but keeps the direction.
 */
#include "episodes/effects/ep04/CloudMoverEp04.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode04 {

void CloudMoverEp04::RegisterType() {
    engine::TypeRegistry::Component<CloudMoverEp04>("VTL_Episode04.CloudMoverEp04")
        .Field("MoveSpeedRange", &CloudMoverEp04::MoveSpeedRange)
        .Field("MoveDirectionScale", &CloudMoverEp04::MoveDirectionScale)
        .Field("UseLocalRotationDirection", &CloudMoverEp04::UseLocalRotationDirection)
        .Field("LeftMargin", &CloudMoverEp04::LeftMargin)
        .Field("Rightmargin", &CloudMoverEp04::Rightmargin)
        .Field("UseYMargin", &CloudMoverEp04::UseYMargin)
        .Field("UpMargin", &CloudMoverEp04::UpMargin)
        .Field("DownMargin", &CloudMoverEp04::DownMargin);
}

void CloudMoverEp04::OnEnable() {
    myTransform = GetGameObject();
    _currentSpeed = engine::Random::Range(MoveSpeedRange.x, MoveSpeedRange.y);
    // The rotation is read only here, so turning the object later doesn't bend its path until the
    // component is enabled again.
    _moveDirection = UseLocalRotationDirection
                         ? engine::Quaternion::Euler(GetGameObject()->EulerAngles()) * MoveDirectionScale
                         : MoveDirectionScale;
}

void CloudMoverEp04::Update() {
    engine::GameObject* object = myTransform.Get();
    if (object == nullptr) {
        return;
    }
    engine::Vector3 at =
        object->Position() + _moveDirection * (_currentSpeed * static_cast<float>(engine::Time::DeltaTime()));
    if (at.x < LeftMargin || at.x > Rightmargin) {
        // The entry side follows the sign of x: moving right past 20 restarts at exactly -20 with
        // the default margins, dropping any overshoot and setting z to 0.
        at = {_moveDirection.x < 0.0f ? Rightmargin : LeftMargin,
              UseYMargin ? engine::Random::Range(UpMargin, DownMargin) : at.y, 0.0f};
        _currentSpeed = engine::Random::Range(MoveSpeedRange.x, MoveSpeedRange.y);
    }
    object->SetPosition(at);
}

}  // namespace VTL_Episode04
