#pragma once

#include "engine/Component.h"

// Mirrors its object horizontally on request.
class VTLFlipObjectScript : public engine::Component {
public:
    static void RegisterType();

    void FlipX();
};
