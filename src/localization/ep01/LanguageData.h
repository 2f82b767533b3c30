#pragma once

#include <string>

namespace VTL_Episode01 {

// One language of episode 1's locale: its key, its folder of tables and its position, which is the
// episode-1 framework's language number.
struct LanguageData {
    std::string Key;
    std::string FolderName;
    int Index = 0;
};

}  // namespace VTL_Episode01
