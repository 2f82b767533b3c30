/*
 * Builds the key-store names of options records and reads or writes the active profile number. The
 * name "My Game" with ID 2 gives "Qv_My_Game_2"; a missing or empty name gives "Qv_Profile_2".
 */
#include "framework_integration/FrameworkOptionsKeys.h"

#include <algorithm>
#include <charconv>

#include "save/SaveLoadUtility.h"

std::string FrameworkOptionsKeys::GetPrefKeyName(int ID, const std::optional<std::string>& saveFileName) {
    std::string name = saveFileName.value_or("");
    if (name.empty()) {
        name = "Profile";
    }
    std::replace(name.begin(), name.end(), ' ', '_');
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, ID).ptr;
    return "Qv_" + name + "_" + std::string(digits, end);
}

// With profiles off the stored number is ignored, not erased.
int FrameworkOptionsKeys::GetActiveProfileID(bool useProfiles) {
    return useProfiles ? SaveLoadUtility::GetInt(ActiveProfileKey, 0) : 0;
}

void FrameworkOptionsKeys::SetActiveProfileID(int ID) {
    SaveLoadUtility::SetInt(ActiveProfileKey, ID);
}
