#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace episodes {

// Where the companion Vuv stands on arriving from PreviousSceneName (or, for the default marker, from
// anywhere else). Its sprite is hidden once the scene starts.
template <int Episode>
class VuvStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> MyTransform;
    bool IsUsingSceneName = true;
    std::string PreviousSceneName;
    std::int32_t PreviousSceneNumber = 0;
    bool IsDefaultVuvStart = false;

    static void RegisterType(const std::string& name);

protected:
    void Start() override;
};

extern template class VuvStart<2>;
extern template class VuvStart<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using VuvStart = episodes::VuvStart<2>;
}
namespace Qv_Episode04 {
using VuvStart = episodes::VuvStart<4>;
}
