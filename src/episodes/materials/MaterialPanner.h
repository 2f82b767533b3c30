#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector2.h"

namespace episodes {

// Scrolls one texture of its sprite renderer's own material at a constant velocity; other components
// may change the direction and the speed at any time (the factory floor's belts do).
template <int Episode>
class MaterialPanner : public engine::Component {
public:
    engine::Vector2 Direction;
    float Speed = 10.0f;

    static void RegisterType(const std::string& name);

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> _material;
    std::string _textureName = "_MainTex";
};

extern template class MaterialPanner<3>;
extern template class MaterialPanner<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using MaterialPanner = episodes::MaterialPanner<3>;
}
namespace VTL_Episode04 {
using MaterialPanner = episodes::MaterialPanner<4>;
}
