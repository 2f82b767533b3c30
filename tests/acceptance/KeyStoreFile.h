#pragma once

#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "save/SaveLoadUtilitySave.h"
#include "save/SaveRecordXml.h"

namespace vantrell::acceptance {

// The key store as a run left it in the preferences file (the text of prefs.json).
inline SaveLoadUtilityData ReadKeyStore(const std::string& prefsText) {
    const nlohmann::json prefs = nlohmann::json::parse(prefsText);
    const auto record =
        SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave,
                             prefs.at("strings").at("SAVE_LOAD_UTILITY_SAVE_KEY").get<std::string>());
    EXPECT_TRUE(record) << record.Message();
    return record ? std::get<SaveLoadUtilitySave>(*record).ToData() : SaveLoadUtilityData{};
}

}  // namespace vantrell::acceptance
