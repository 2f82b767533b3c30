#pragma once

#include "engine/Component.h"

namespace VTL_Episode04 {

// Shows the engine's time scale in the developer label ("Timescale = 20"); kept across scenes.
class TimescaleDisplay : public engine::Component {
protected:
    void Start() override;
    void OnGUI() override;
};

}  // namespace VTL_Episode04
