#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace VTL_Episode01 {

// Episode 1's old-film look: film grain and an old-film effect on the main camera, and an overlay canvas,
// switched on by Set and off by Unset.
class CustomPostprocessingSet : public engine::Component {
public:
    bool IsSet = false;
    // The old film's scratches.
    std::string FilmTexture;
    std::shared_ptr<engine::Template> CanvasTemplate;

    void Set();
    void Unset();

    engine::GameObject* CanvasInstance() const { return _canvasInstance.Get(); }

private:
    engine::Ref<engine::GameObject> _canvasInstance;
};

}  // namespace VTL_Episode01
