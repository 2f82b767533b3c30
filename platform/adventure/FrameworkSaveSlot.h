#pragma once

#include <string>

namespace adventure {

// One save file found on disk: its slot, the label shown for it and its file name.
struct FrameworkSaveSlot {
    int saveID = 0;
    std::string label;
    std::string fileName;
    bool isAutoSave = false;
};

}  // namespace adventure
