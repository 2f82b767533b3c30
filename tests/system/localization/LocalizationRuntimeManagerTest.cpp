#include "localization/LocalizationRuntimeManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "localization/UniversalOptions.h"

using engine::LogLevel;

namespace {

struct LanguageJournal {
    std::vector<std::pair<int, int>> changes;
    void OnChanged(int from, int to) { changes.emplace_back(from, to); }
};

TEST(LocalizationRuntimeManager, ForcedRuntimeIsMadeOnceAndFollowsTheUniversalLanguage) {
    engine::testing::TestWorld world;
    EXPECT_FALSE(LocalizationRuntimeManager::HasRawInstance());
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    EXPECT_EQ(&runtime, &LocalizationRuntimeManager::Instance());
    EXPECT_TRUE(LocalizationRuntimeManager::HasRawInstance());
    EXPECT_EQ(runtime.GetGameObject()->GetName(), "LocalizationRuntimeManager_FORCED");
    EXPECT_TRUE(runtime.IsInitialized());
    EXPECT_EQ(runtime.CurrentLanugageIndex, 0);

    LanguageJournal journal;
    runtime.OnLanguageChanged.AddListener(
        Brindlemark::SafeEventListener<int, int>::Bind<&LanguageJournal::OnChanged>(&journal));
    runtime.ExplicitOnChangeLanguage();
    EXPECT_TRUE(journal.changes.empty()) << "unchanged language raises nothing";
    UniversalOptions::CurrentUniversalOptions()->Language = 5;
    runtime.ExplicitOnChangeLanguage();
    engine::LogCapture log;
    UniversalOptions::CurrentUniversalOptions()->Language = 9;
    runtime.ExplicitOnChangeLanguage();
    EXPECT_EQ(journal.changes, (std::vector<std::pair<int, int>>{{0, 5}, {5, 0}}));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Loaded invalid language index = 9, resetting to 0, language count = 6"));
}

TEST(LocalizationRuntimeManager, SaveLabelsGetTheirLeadingWordTranslated) {
    engine::testing::TestWorld world;
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    engine::LogCapture log;
    EXPECT_EQ(runtime.TranslateSaveLabel("Autosave (26/12/2026)", nullptr), "autosave (26/12/2026)");
    EXPECT_EQ(runtime.TranslateSaveLabel("Save 3 (26/12/2026)", nullptr), "save 3 (26/12/2026)");
    EXPECT_EQ(runtime.TranslateSaveLabel("Saved game", nullptr), "saved game") << "any label beginning Save";
    EXPECT_EQ(runtime.TranslateSaveLabel("Quicksave", nullptr), "Quicksave");
    EXPECT_TRUE(log.Has(
        LogLevel::Error,
        "Value not found for language index 0 and key \"autosave\", returning key, click for source"));
}

TEST(LocalizationRuntimeManager, InvalidCurrentIndexGivesTheKey) {
    engine::testing::TestWorld world;
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    runtime.CurrentLanugageIndex = 7;
    engine::LogCapture log;
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("title", nullptr), "title");
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "Invalid current language index = 7 Data.Count = 6, returning key, click for source"));
}

}  // namespace
