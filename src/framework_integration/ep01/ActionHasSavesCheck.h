#pragma once

#include "adventure/Episode01.h"

namespace Qv_Episode01 {

// True when the save system found save files the last time it gathered them; it never gathers them itself.
class ActionHasSavesCheck : public FrameworkCheckAction {
public:
    ActionHasSavesCheck();

    ActionEnd End(const Actions& actions) override;
};

}  // namespace Qv_Episode01
