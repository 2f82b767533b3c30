#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Episode 2's main-menu canvas: its next-scene button only announces the load; the scene changes through the
// framework.
class MainMenuCanvasManager : public engine::Component {
public:
    void LoadNextScene();
};

}  // namespace VTL_Episode02
