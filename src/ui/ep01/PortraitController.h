#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace VTL_Episode01 {

// Shows a scene's own portrait on its image in one named scene, and the image's first sprite elsewhere.
class PortraitController : public engine::Component {
public:
    std::string SceneName;
    std::string Portrait;
    engine::Ref<engine::Image> _portraitImage;
    std::string _originalPortrait;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace VTL_Episode01
