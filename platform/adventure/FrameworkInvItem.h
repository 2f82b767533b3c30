#pragma once

#include <string>

namespace adventure {

// An inventory item: its id, its label and how many the player carries.
struct FrameworkInvItem {
    int id = 0;
    std::string label;
    int count = 1;
    bool carryOnStart = false;
};

}  // namespace adventure
