#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace episodes {

// Gives the first sprite renderer on its object or an active object below it a sorting order.
template <int Episode>
class ChildSpriteLayerSetter : public engine::Component {
public:
    int NewOrderInLayer = 0;
    bool SetOnStart = true;
    engine::Ref<engine::SpriteRenderer> childSpriteRenderer;

    static void RegisterType(const std::string& name);

    void SetOrderInLayer();

protected:
    void Start() override;
};

extern template class ChildSpriteLayerSetter<3>;
extern template class ChildSpriteLayerSetter<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using ChildSpriteLayerSetter = episodes::ChildSpriteLayerSetter<3>;
}
namespace VTL_Episode04 {
using ChildSpriteLayerSetter = episodes::ChildSpriteLayerSetter<4>;
}
