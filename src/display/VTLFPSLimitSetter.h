#pragma once

#include "engine/Component.h"

namespace VTL_Episode04 {

// Lifts the engine's frame rate to 100 when its scene asks for no limit.
class VTLFPSLimitSetter : public engine::Component {
public:
    static constexpr int UnlimitedFrameRate = 100;

    bool SetUnlimitedFPSLimit = false;

protected:
    void Awake() override;
};

}  // namespace VTL_Episode04

namespace Qv_Episode03 {

// Episode 3's framework carries the class without behaviour.
class VTLFPSLimitSetter : public engine::Component {};

}  // namespace Qv_Episode03
