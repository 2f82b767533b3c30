#pragma once

#include "adventure/Episode01.h"

namespace Qv_Episode01 {

// Writes the framework's autosave at once, then waits its pause time once.
class ActionCustomSave : public FrameworkAction {
public:
    ActionCustomSave();

    float Run() override;
};

}  // namespace Qv_Episode01
