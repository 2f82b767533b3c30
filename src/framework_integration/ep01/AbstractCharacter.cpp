#include "framework_integration/ep01/AbstractCharacter.h"

#include "engine/GameObject.h"

namespace Qv_Episode01 {

engine::Transform& AbstractCharacter::Transform() {
    if (engine::Transform* cached = _transform.Get()) {
        return *cached;
    }
    engine::Transform& transform = engine::Transform::Of(*GetGameObject());
    _transform = &transform;
    return transform;
}

engine::Vector2 AbstractCharacter::Position() {
    const engine::Vector3 position = Transform().position;
    return {position.x, position.y};
}

engine::Vector2 AbstractCharacter::Scale() {
    const engine::Vector3 scale = Transform().localScale;
    return {scale.x, scale.y};
}

void AbstractCharacter::Awake() {
    Transform();
}

// Found once: a renderer or follower added later is not noticed.
void AbstractCharacter::Start() {
    _spriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    _followSortingMap = GetGameObject()->GetComponentInChildren<FrameworkSortingMapFollower>();
}

}  // namespace Qv_Episode01
