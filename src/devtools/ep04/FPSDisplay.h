#pragma once

#include "devtools/FPSDisplayBase.h"

namespace VTL_Episode04 {

// Episode 4's frame-time label: smooths the unscaled frame time; kept across scenes through the engine.
class FPSDisplay : public FPSDisplayBase {
public:
    FPSDisplay() : FPSDisplayBase(true) {}

protected:
    void Start() override;
};

}  // namespace VTL_Episode04
