/*
 * Declares one component template whose episode number only makes distinct types, each under the
 * same alias in its episode's namespace.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector2.h"

namespace episodes {

// Scrolls the distortion texture of a sprite's material (its own copy, or a shared material).
template <int Episode>
class SpriteDistort : public engine::Component {
public:
    std::shared_ptr<engine::Material> Material;
    bool CreateCopy = true;
    // The material that Update scrolls; Start overwrites it, so a value set beforehand does not
    // last.
    std::shared_ptr<engine::Material> ReferenceMaterial;
    bool ChangeOnValidate = true;
    float DistortStrength = 1.0f;
    engine::Vector2 PanSpeed;

    static void RegisterType(const std::string& name);

protected:
    void Start() override;
    void Update() override;
};

// Keeps including files from instantiating these themselves; the list must match the one in the
// source file.
extern template class SpriteDistort<2>;
extern template class SpriteDistort<3>;
extern template class SpriteDistort<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using SpriteDistort = episodes::SpriteDistort<2>;
}
namespace Qv_Episode03 {
using SpriteDistort = episodes::SpriteDistort<3>;
}
namespace VTL_Episode04 {
using SpriteDistort = episodes::SpriteDistort<4>;
}
