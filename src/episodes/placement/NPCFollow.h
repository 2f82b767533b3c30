#pragma once

#include <memory>
#include <string>

#include "adventure/Ep.h"
#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkCharacter.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace episodes {

// Makes the NPC on its object follow the player (or CharToFollow) from the start of the scene, through
// the episode's own character-follow action.
template <int Episode>
class NPCFollow : public engine::Component {
public:
    bool IsFollowingPlayer = true;
    engine::Ref<adventure::FrameworkCharacter<adventure::Ep<Episode>>> CharToFollow;
    std::unique_ptr<adventure::FrameworkAction<adventure::Ep<Episode>>> _follow;

    static void RegisterType(const std::string& name);

protected:
    void Start() override;
};

extern template class NPCFollow<2>;
extern template class NPCFollow<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using NPCFollow = episodes::NPCFollow<2>;
}
namespace Qv_Episode04 {
using NPCFollow = episodes::NPCFollow<4>;
}
