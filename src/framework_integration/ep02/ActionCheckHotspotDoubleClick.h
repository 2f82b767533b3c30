#pragma once

#include "adventure/Episode02.h"

namespace Qv_Episode02 {

// True when the scene's double-click tracker saw a hotspot double click.
class ActionCheckHotspotDoubleClick : public FrameworkCheckAction {
public:
    ActionCheckHotspotDoubleClick();

    bool CheckCondition() override;
};

}  // namespace Qv_Episode02
