#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework_integration/FrameworkOptionsStore.h"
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

// An episode's framework options record under its key in the key store, when there is one.
template <int Episode>
std::optional<adventure::FrameworkOptionsValues> ReadOptionsRecord(const std::string& prefsText,
                                                                   const std::string& key) {
    const SaveLoadUtilityData store = ReadKeyStore(prefsText);
    const auto text = store.Strings.find(key);
    if (text == store.Strings.end() || !text->second) {
        return std::nullopt;
    }
    return FrameworkOptionsStore<Episode>::FromText(*text->second);
}

}  // namespace vantrell::acceptance
