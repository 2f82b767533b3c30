#pragma once

#include "engine/ClassState.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "framework_integration/ep01/AbstractCharacter.h"

namespace Qv_Episode01 {

// One of episode 1's two marked characters: its single scene instance, reachable while it lives, and its
// root point, the position plus an offset scaled with the character. Self is the character's class.
template <class Self>
class AnchoredCharacter : public AbstractCharacter {
public:
    engine::Vector2 RootOffset;

    // The character's component; nothing once its object is gone. A later instance replaces an earlier one.
    static Self* Instance() { return instance_.Get(); }

    engine::Vector2 Root() const { return Position() + _finalRootOffset; }

protected:
    explicit AnchoredCharacter(engine::Vector2 rootOffset) : RootOffset(rootOffset) {}

    void Awake() override { instance_ = static_cast<Self*>(this); }
    void Update() override {
        const engine::Vector2 scale = Scale();
        _finalRootOffset = {RootOffset.x * scale.x, RootOffset.y * scale.y};
    }

private:
    static inline engine::ClassState<engine::Ref<Self>> instance_;

    engine::Vector2 _finalRootOffset;
};

}  // namespace Qv_Episode01
