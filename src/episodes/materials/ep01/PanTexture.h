#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector2.h"

namespace VTL_Episode01 {

// Sets a material's mask-texture offset in proportion to the real time since the application
// started, so scene loads do not reset it.
class PanTexture : public engine::Component {
public:
    std::shared_ptr<engine::Material> Material;
    engine::Vector2 Speed;

    static void RegisterType();

protected:
    void Update() override;
};

}  // namespace VTL_Episode01
