#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// One choice of a conversation and the object whose action list it runs.
struct FrameworkDialogueOption {
    std::string label;
    bool isOn = true;
    engine::Ref<engine::GameObject> dialogueOption;
};

}  // namespace adventure
