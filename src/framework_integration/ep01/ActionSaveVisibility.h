#pragma once

#include "adventure/Episode01.h"

namespace Qv_Episode01 {

// Waits once for its pause time and has no other effect.
class ActionSaveVisibility : public FrameworkAction {
public:
    ActionSaveVisibility();

    float Run() override;
};

}  // namespace Qv_Episode01
