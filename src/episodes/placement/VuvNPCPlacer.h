#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/Ep.h"
#include "adventure/FrameworkNPC.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "episodes/placement/VuvStart.h"

namespace episodes {

// Places the companion Vuv on entering a scene: on the marker that names the scene the player comes
// from, else on the default marker.
template <int Episode>
class VuvNPCPlacer : public engine::Component {
public:
    std::vector<engine::Ref<VuvStart<Episode>>> _vuvStarts;
    engine::Ref<adventure::FrameworkNPC<adventure::Ep<Episode>>> _myNPC;
    engine::Ref<engine::GameObject> _myTransform;
    bool ForceAdjustVuvZAxis = false;
    std::int32_t VuvZAxis = 5;

    static void RegisterType(const std::string& name);

    void SetVuvStartingPosition();
    void CorrectVuvZAxis();
    void DestroyVuvNPC();
};

extern template class VuvNPCPlacer<2>;
extern template class VuvNPCPlacer<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using VuvNPCPlacer = episodes::VuvNPCPlacer<2>;
}
namespace Qv_Episode04 {
using VuvNPCPlacer = episodes::VuvNPCPlacer<4>;
}
