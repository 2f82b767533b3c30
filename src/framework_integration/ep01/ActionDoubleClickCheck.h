#pragma once

#include "adventure/Episode01.h"

namespace Qv_Episode01 {

// True when the player interaction reports a double click; the outcome is taken after the base's one wait.
class ActionDoubleClickCheck : public FrameworkCheckAction {
public:
    ActionDoubleClickCheck();

    ActionEnd End(const Actions& actions) override;
};

}  // namespace Qv_Episode01
