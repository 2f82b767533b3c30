#pragma once

#include <optional>
#include <string>

// The key-store keys under which the framework copies keep their options records and active profile.
class FrameworkOptionsKeys {
public:
    static constexpr const char* ActiveProfileKey = "Qv_ActiveProfile";
    static constexpr const char* Episode01OptionsKey = "Options";
    static constexpr const char* DoesOptionsDataExistKey = "DoesOptionsDataExist";

    // "Qv_" + the save-file name with blanks turned into "_" ("Profile" when there is no settings asset or
    // the name is empty) + "_" + the profile id.
    static std::string GetPrefKeyName(int ID, const std::optional<std::string>& saveFileName);
    // The active profile of episodes 2 to 4; profile 0 when the framework does not use profiles.
    static int GetActiveProfileID(bool useProfiles);
    static void SetActiveProfileID(int ID);
};
