#pragma once

#include "engine/Component.h"

namespace VTL_Episode04 {

// Holds a scene's high-dynamic-range flag; nothing reads it.
class HDRManager : public engine::Component {
public:
    bool _useHDR = false;
};

}  // namespace VTL_Episode04
