/*
 * Reads placement from the game object on each call, while the sprite and follower references are
 * filled by Start and are empty before it.
 */
#include "framework_integration/ep01/AbstractCharacter.h"

#include "engine/GameObject.h"

namespace Qv_Episode01 {

// Drops the depth: an object at (3, 4, 7) gives (3, 4).
engine::Vector2 AbstractCharacter::Position() const {
    const engine::Vector3 position = GetGameObject()->Position();
    return {position.x, position.y};
}

engine::Vector2 AbstractCharacter::Scale() const {
    const engine::Vector3 scale = GetGameObject()->LocalScale();
    return {scale.x, scale.y};
}

// Found once: a renderer or follower added later is not noticed.
void AbstractCharacter::Start() {
    _spriteRenderer = GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    _followSortingMap = GetGameObject()->GetComponentInChildren<FrameworkSortingMapFollower>();
}

}  // namespace Qv_Episode01
