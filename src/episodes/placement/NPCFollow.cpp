/*
 * Starts the episode's character-follow action for one NPC when the scene starts. The action is
 * built from its registered type name, given the NPC on this object and a target, and then run. It
 * is held in a member, so it lives on after Start returns.
 */
#include "episodes/placement/NPCFollow.h"

#include "adventure/Episode02.h"
#include "adventure/Episode04.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void NPCFollow<Episode>::RegisterType(const std::string& name) {
    using F = NPCFollow<Episode>;
    engine::TypeRegistry::Component<F>(name)
        .Field("IsFollowingPlayer", &F::IsFollowingPlayer)
        .Field("CharToFollow", &F::CharToFollow);
}

template <int Episode>
void NPCFollow<Episode>::Start() {
    using Copy = adventure::Ep<Episode>;
    constexpr const char* kFollowAction =
        Episode == 2 ? "Qv_Episode02.ActionCharFollow" : "Qv_Episode04.ActionCharFollow";
    // An empty result or one of another type both give null in the cast below, and Start then ends
    // without any following.
    _follow = adventure::FrameworkAction<Copy>::ClassTable::Create(kFollowAction);
    auto* follow = dynamic_cast<adventure::FrameworkCharFollowAction<Copy>*>(_follow.get());
    if (follow == nullptr) {
        return;
    }
    follow->npcToMove = this->template GetComponent<adventure::FrameworkNPC<Copy>>();
    follow->facePlayer = false;
    follow->followPlayer = IsFollowingPlayer;
    // CharToFollow is handed over only when the player is not the target.
    if (!IsFollowingPlayer) {
        follow->charToFollow = CharToFollow;
    }
    follow->Run();
}

// The member bodies are in this source file and the header declares these instantiations extern,
// so another episode number needs a line here as well.
template class NPCFollow<2>;
template class NPCFollow<4>;

}  // namespace episodes
