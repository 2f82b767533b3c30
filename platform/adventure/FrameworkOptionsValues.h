#pragma once

#include <string>

namespace adventure {

// The player's options as a framework copy uses them: language, subtitles, three volumes and
// the profile's own data. The stored options records are the system's; it hands their values
// to the copy through the options seams.
struct FrameworkOptionsValues {
    int language = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;
    std::string saveFileNames;
    int lastSaveID = -1;
    std::string label = "Profile 1";
    int ID = 0;

    bool operator==(const FrameworkOptionsValues&) const = default;
};

}  // namespace adventure
