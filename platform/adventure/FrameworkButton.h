#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// One interaction of a hotspot: its cursor icon, whether it is offered, and the list it runs
// (an object holding an action list).
struct FrameworkButton {
    int iconID = -1;
    bool isDisabled = false;
    int invID = -1;
    engine::Ref<engine::GameObject> interaction;
};

}  // namespace adventure
