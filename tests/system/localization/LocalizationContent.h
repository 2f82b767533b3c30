#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"

// The localization data of a test world: languages in the universal order, each with a folder of text
// files "Texts/<id>/" written from (file name, text) pairs.
namespace localization_test {

struct Language {
    std::string id;
    std::vector<std::pair<std::string, std::string>> files;
};

// The six universal languages without any text.
inline std::vector<Language> SixLanguages() {
    return {{"en", {}}, {"fr", {}}, {"de", {}}, {"it", {}}, {"ru", {}}, {"es", {}}};
}

inline void WriteLanguages(engine::testing::TestWorld& world, const std::vector<Language>& languages,
                           const std::string& extraFields = "") {
    std::string list;
    for (const Language& language : languages) {
        list += (list.empty() ? "" : ", ") + std::string(R"({"LanguageID": ")") + language.id +
                R"(", "RootFolderLocation": "Texts/)" + language.id + R"("})";
        for (const auto& [name, text] : language.files) {
            world.WriteContent("Resources/Texts/" + language.id + "/" + name, text);
        }
    }
    world.WriteContent("Resources/LocalizationDataManager.json",
                       R"({"type": "LocalizationDataManager", "fields": {"LanguageDataList": [)" + list +
                           "]" + (extraFields.empty() ? "" : ", " + extraFields) + "}}");
}

}  // namespace localization_test
