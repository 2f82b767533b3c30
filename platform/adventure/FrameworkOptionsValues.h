#pragma once

#include <string>

namespace adventure {

// The options that every copy's record holds, with the values a new record starts with. The
// framework's values, the system's stored records and the settings asset's defaults all take their
// fields and defaults from here.
struct FrameworkOptionsFields {
    int language = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1.0f;
    std::string linkedVariables;

    // Calls f(name, field) for each field, in the stored records' member order.
    template <class Self, class F>
    static void ForEachField(Self& self, F&& f) {
        f("language", self.language);
        f("showSubtitles", self.showSubtitles);
        f("sfxVolume", self.sfxVolume);
        f("musicVolume", self.musicVolume);
        f("speechVolume", self.speechVolume);
        f("linkedVariables", self.linkedVariables);
    }

    bool operator==(const FrameworkOptionsFields&) const = default;
};

// The player's options as a framework copy uses them: the options and the profile they belong to.
// The stored options records are the system's; it hands their values to the copy through the
// options seams.
struct FrameworkOptionsValues : FrameworkOptionsFields {
    std::string saveFileNames;
    int lastSaveID = -1;
    std::string label = "Profile 1";
    int ID = 0;

    template <class Self, class F>
    static void ForEachField(Self& self, F&& f) {
        FrameworkOptionsFields::ForEachField(self, f);
        f("saveFileNames", self.saveFileNames);
        f("lastSaveID", self.lastSaveID);
        f("label", self.label);
        f("ID", self.ID);
    }

    bool operator==(const FrameworkOptionsValues&) const = default;
};

}  // namespace adventure
