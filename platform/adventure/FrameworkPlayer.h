#pragma once

#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkSeams.h"

namespace adventure {

// The character the player controls; it goes along from scene to scene.
template <class E>
class FrameworkPlayer : public FrameworkCharacter<E> {
public:
    int ID = 0;

    // Keeps the player object across scene loads.
    void ResetPlayer() {
        if (auto* object = this->GetGameObject()) {
            FrameworkSeams<E>::Get().makePersistent(*object->Root());
        }
    }
};

}  // namespace adventure
