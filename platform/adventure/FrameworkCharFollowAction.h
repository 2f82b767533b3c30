#pragma once

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkNPC.h"
#include "engine/Ref.h"

namespace adventure {

// The step that makes an NPC follow the player or another character; it ends at once.
template <class E>
class FrameworkCharFollowAction : public FrameworkAction<E> {
public:
    engine::Ref<FrameworkNPC<E>> npcToMove;
    bool facePlayer = false;
    bool followPlayer = false;
    engine::Ref<FrameworkCharacter<E>> charToFollow;

    float Run() override {
        if (FrameworkNPC<E>* npc = npcToMove.Get()) {
            npc->FollowAssign(followPlayer ? nullptr : charToFollow.Get(), followPlayer, facePlayer);
        }
        return 0.0f;
    }
};

}  // namespace adventure
