#pragma once

#include "engine/Component.h"

namespace VTL_Episode02 {

// Applies episode 1's story outcomes to episode 2's framework (Rididu, the red cloth, the sword), once
// per scene load: it destroys its own object when done.
class VTLEp1DataReader : public engine::Component {
public:
    static void RegisterType();

    void ApplyEp1DataToEp2();
};

}  // namespace VTL_Episode02
