/*
 * Reads and writes story flags as the integers 0 and 1, and saves the store after each write.
 */
#include "save/CrossEpisodesData.h"

#include "save/SaveLoadUtility.h"

bool CrossEpisodesData::IsBoolValueTrue(const std::string& id, bool defaultValue) {
    return SaveLoadUtility::GetInt(id, defaultValue ? 1 : 0) == 1;
}

void CrossEpisodesData::SaveBoolValue(const std::string& id, bool value) {
    SaveLoadUtility::SetInt(id, value ? 1 : 0);
    SaveLoadUtility::Save();
}
