#pragma once

#include "adventure/Episode01.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace Qv_Episode01 {

// The part that episode 1's two marked characters share: their transform, sprite and sorting-map follower.
class AbstractCharacter : public engine::Component {
public:
    // The cached transform, looked up again when it is missing.
    engine::Transform& Transform();
    void SetTransform(engine::Transform& transform) { _transform = &transform; }
    engine::Vector2 Position();
    engine::Vector2 Scale();
    engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    FrameworkSortingMapFollower* FollowSortingMap() const { return _followSortingMap.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<FrameworkSortingMapFollower> _followSortingMap;
};

}  // namespace Qv_Episode01
