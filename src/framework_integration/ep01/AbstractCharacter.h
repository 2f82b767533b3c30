#pragma once

#include "adventure/Episode01.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector2.h"

namespace Qv_Episode01 {

// The part that episode 1's two marked characters share: their object's placement, sprite and sorting-map
// follower.
class AbstractCharacter : public engine::Component {
public:
    engine::Vector2 Position() const;
    engine::Vector2 Scale() const;
    engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    FrameworkSortingMapFollower* FollowSortingMap() const { return _followSortingMap.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<FrameworkSortingMapFollower> _followSortingMap;
};

}  // namespace Qv_Episode01
