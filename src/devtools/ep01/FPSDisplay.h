#pragma once

#include "devtools/FPSDisplayBase.h"

namespace VTL_Episode01 {

// Episode 1's frame-time label: smooths the scaled frame time; kept across scenes through the
// persistent-object registry.
class FPSDisplay : public FPSDisplayBase {
public:
    FPSDisplay() : FPSDisplayBase(false) {}

protected:
    void Start() override;
};

}  // namespace VTL_Episode01
