/*
 * Checks how the runtime manager chooses the current language, reads its texts, announces changes
 * and answers lookups for texts, sprites and save labels. The language comes from the active
 * episode's options if there is one, then from the launcher hook, then from the universal options,
 * and ExplicitOnChangeLanguage goes through that choice again. When the index has changed, the new
 * language is read first and the event raised afterwards. The first Instance() call creates and
 * initialises the manager, so data, options and hook have to be in place before it.
 */
#include "localization/LocalizationRuntimeManager.h"

#include <gtest/gtest.h>

#include "LocalizationContent.h"
#include "adventure/Episodes.h"
#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "framework_integration/ep01/SystemSeams.h"
#include "localization/UniversalOptions.h"

using engine::LogLevel;

namespace {

// A listener that notes each change and asks the manager for a text from inside the event.
struct LanguageJournal {
    std::vector<std::pair<int, int>> changes;
    // What the current language's table gave for "title" when the change was announced.
    std::vector<std::string> titles;
    void OnChanged(int from, int to) {
        changes.emplace_back(from, to);
        // If the event were raised before the new language was read, this lookup could not give
        // that language's own word, so the recorded titles prove the order of the two steps.
        titles.push_back(
            LocalizationRuntimeManager::Instance().GetCurrentLanguageValueForKey("title", nullptr));
    }
};

// Six languages whose "title" is the language's own word, and a few keys in English and French.
class LocalizationRuntimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<localization_test::Language> languages = localization_test::SixLanguages();
        const char* titles[] = {"Title", "Titre", "Titel", "Titolo", "Заголовок", "Título"};
        // Every language gets its own word for "title", so a single lookup tells which language is
        // current.
        for (std::size_t i = 0; i < languages.size(); ++i) {
            languages[i].files = {{"menu.txt", std::string("title;;") + titles[i] + "\n"}};
        }
        // Only English and French have words for the save labels, and only English has "greet".
        // The tests on missing keys and on German save labels depend on these gaps.
        languages[0].files.emplace_back("saves.txt",
                                        "autosave;;Quick save\nsave;;Slot\ngreet;;Hello {0} and {1}\n");
        languages[1].files.emplace_back("saves.txt", "autosave;;Sauvegarde auto\nsave;;Partie\n");
        // The row turns episode 1's language numbers into universal indexes: number 1 becomes 5,
        // Spanish, and number 3 becomes 1, French.
        localization_test::WriteLanguages(world, languages,
                                          R"("EpisodeLanguageIndexSwizzleDataList": [
                                               {"EpisodeMode": 1, "SwizzleInts": [0, 5, 3, 1, 2, 4]}])");
        UniversalOptions::CurrentUniversalOptions()->Language = 0;
    }

    // An episode's framework copy with a player (so that it is the active episode) and its options.
    template <int Episode>
    adventure::FrameworkOptions<adventure::Ep<Episode>>* EnterEpisode() {
        using E = adventure::Ep<Episode>;
        engine::GameObject* object = world.CreateObject("Episode" + std::to_string(Episode));
        object->AddComponent<adventure::FrameworkPlayer<E>>();
        auto* options = object->AddComponent<adventure::FrameworkOptions<E>>();
        // Cleared after the components are added, so that the next lookup finds this player and
        // these options and not an earlier answer.
        adventure::FrameworkServiceLocator<E>::ClearCache();
        // The result is dropped; the call is made only for the effect of asking for the instance.
        ApplicationManager::Instance();
        return options;
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(LocalizationRuntimeManagerTest, TheForcedRuntimeIsMadeOnceKeptAndInitialised) {
    // HasRawInstance only looks and creates nothing, so it is false here and true once Instance()
    // has been called.
    EXPECT_FALSE(LocalizationRuntimeManager::HasRawInstance());
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    EXPECT_EQ(&runtime, &LocalizationRuntimeManager::Instance());
    EXPECT_TRUE(LocalizationRuntimeManager::HasRawInstance());
    EXPECT_EQ(runtime.GetGameObject()->GetName(), "LocalizationRuntimeManager_FORCED");
    EXPECT_EQ(runtime.GetGameObject()->GetScene(), engine::SceneManager::KeptScene());
    EXPECT_TRUE(runtime.IsInitialized());
    EXPECT_EQ(runtime.LanguageCount, 6);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Index From GetActiveLanguageFromQv = 0"));
    EXPECT_EQ(runtime.IsDataLoadedList, (std::vector<bool>{true, false, false, false, false, false}))
        << "only the current language is read";

    // A second manager made in a scene must not take over. After one step its object is gone,
    // while Instance() still gives the first one.
    auto* second = world.CreateWith<LocalizationRuntimeManager>("Another");
    world.Step();
    EXPECT_EQ(&LocalizationRuntimeManager::Instance(), &runtime);
    EXPECT_EQ(engine::GameObject::Find("Another"), nullptr) << "a later runtime destroys its own object";
    (void)second;
}

TEST_F(LocalizationRuntimeManagerTest, ALanguageIsReadWhenItBecomesCurrentAndBeforeTheEventIsRaised) {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    LanguageJournal journal;
    runtime.OnLanguageChanged.AddListener(
        Brindlemark::SafeEventListener<int, int>::Bind<&LanguageJournal::OnChanged>(&journal));
    // The options still say 0, the language set at creation, so there is no change to announce.
    runtime.ExplicitOnChangeLanguage();
    EXPECT_TRUE(journal.changes.empty()) << "an unchanged language raises nothing";
    // The second visit to 5 finds its texts already read, yet the change is announced like the
    // others.
    for (int language : {5, 1, 5}) {
        UniversalOptions::CurrentUniversalOptions()->Language = language;
        runtime.ExplicitOnChangeLanguage();
    }
    // There are six languages, so 9 is refused with an error and becomes 0. Listeners get the
    // corrected index, hence the last pair {5, 0}.
    UniversalOptions::CurrentUniversalOptions()->Language = 9;
    runtime.ExplicitOnChangeLanguage();
    EXPECT_EQ(journal.changes, (std::vector<std::pair<int, int>>{{0, 5}, {5, 1}, {1, 5}, {5, 0}}));
    EXPECT_EQ(journal.titles, (std::vector<std::string>{"Título", "Titre", "Título", "Title"}));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Loaded invalid language index = 9, resetting to 0, language count = 6"));
    EXPECT_EQ(runtime.IsDataLoadedList, (std::vector<bool>{true, true, false, false, false, true}));
}

TEST_F(LocalizationRuntimeManagerTest, TheLauncherScreenComesBeforeTheUniversalOptions) {
    int launcher = 3;
    // The hook is static while this lambda refers to a local variable, so it has to be replaced
    // before the test ends, as happens further down. An empty optional means that there is no
    // launcher screen to ask.
    LocalizationRuntimeManager::LauncherLanguageIndexHook = [&launcher] {
        return std::optional<int>(launcher);
    };
    EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 3);
    LocalizationRuntimeManager::LauncherLanguageIndexHook = [] { return std::optional<int>(); };
    LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
    EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 0)
        << "no screen: the universal options";
}

TEST_F(LocalizationRuntimeManagerTest, EpisodesTwoToFourNumberTheirLanguagesUniversalPlusOne) {
    auto* options = EnterEpisode<3>();
    ASSERT_TRUE(options->optionsData.has_value());
    // The hook offers language 4 throughout, yet none of the cases gives 4: an active episode's
    // options come before the launcher.
    LocalizationRuntimeManager::LauncherLanguageIndexHook = [] { return std::optional<int>(4); };
    // Pairs of episode number and universal index, where the index is the number minus one: 2
    // gives 1 and 6 gives 5. Number 0 would give -1 and number 7 would give 6, both out of range,
    // so both end at 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 5}, {7, 0}};
    for (const auto& [number, language] : cases) {
        options->optionsData->language = number;
        LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
        EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, language) << number;
    }
    options->optionsData.reset();
    LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
    EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 0)
        << "no options record reads as 0";
}

TEST_F(LocalizationRuntimeManagerTest, TheFrameworksLanguageEventsReachTheRuntime) {
    // The seams carry the framework's own language setters to the runtime manager. This test never
    // calls ExplicitOnChangeLanguage itself, so each index checked below got there by that path.
    Qv_Episode01::SystemSeams::Install();
    auto* second = EnterEpisode<2>();
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    // Episode 2 counts from one, so its number 4 becomes index 3. The options record and the log
    // entry both keep the unconverted 4.
    adventure::FrameworkOptions<adventure::Ep<2>>::SetLanguage(4);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 3) << "Italian";
    EXPECT_EQ(second->optionsData->language, 4);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "OnChangeLanguage (might be +1 because episodes234) 4"));

    // Episode 1 comes first among the copies with a player; its numbers go through the swizzle row.
    EnterEpisode<1>();
    // Both episodes now have a player and episode 1 wins. Its number 3 is looked up in the row [0,
    // 5, 3, 1, 2, 4], which holds 1 at that position; number 1 gives 5.
    adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(3);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 1) << "French";
    adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(1);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 5) << "Spanish";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "OnChangeLanguage (might be +1 because episodes234) 1"));
    // Leaves episode 1 at number 0, which the row maps to English.
    adventure::FrameworkOptions<adventure::Ep<1>>::SetLanguageNumber(0);
}

TEST_F(LocalizationRuntimeManagerTest, MissingKeysGiveTheKeyAndParametersFillPlaceholders) {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    engine::GameObject* source = world.CreateObject("Source");
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("greet", source, {"Ann", "Bo"}), "Hello Ann and Bo");
    // A key that is not found comes back untouched. Its "{0}" is not filled in, although a
    // parameter was given.
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("missing {0}", source, {"Ann"}), "missing {0}")
        << "not formatted";
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("missing", source), "missing");
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "Value not found for language index 0 and key \"missing\", returning key, click for source"));
    const auto& entries = log.Entries();
    // This reads the last log entry, so no other logging call may come between the lookup of
    // "missing" and this line.
    EXPECT_EQ(entries.back().context, "Source") << "attached to the asking object";
    // The index is written directly, past the range check that a language change goes through.
    // Lookups have to check it themselves: a text lookup gives the key back and a sprite lookup
    // gives no sprite, each with an error.
    runtime.CurrentLanugageIndex = 7;
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("title", nullptr), "title");
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "Invalid current language index = 7 Data.Count = 6, returning key, click for source"));
    EXPECT_EQ(runtime.GetCurrentLanguageSpriteForKey("logo"), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid current language index = 7 Data.Count = 6"));
}

TEST_F(LocalizationRuntimeManagerTest, SaveLabelsGetTheirLeadingWordInTheCurrentLanguage) {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    // A leading "Autosave" or "Save" is replaced by the text for "autosave" or "save", and the
    // rest of the label is kept. The match is on the characters alone, not on whole words, so
    // "Saved game" becomes "Slot" plus "d game". It is case-sensitive and only at the start, so
    // "save 1" and "Quicksave" stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"Autosave (26/12/2026)", "Quick save (26/12/2026)"},
        {"Save 3 (26/12/2026)", "Slot 3 (26/12/2026)"},
        {"Saved game", "Slotd game"},
        {"Quicksave", "Quicksave"},
        {"save 1", "save 1"},
    };
    for (const auto& [label, shown] : cases) {
        EXPECT_EQ(runtime.TranslateSaveLabel(label, nullptr), shown) << label;
    }
    UniversalOptions::CurrentUniversalOptions()->Language = 2;
    runtime.ExplicitOnChangeLanguage();
    // The lower-case result is the key itself: the lookup of "autosave" fails in German and gives
    // the key back, which then takes the place of "Autosave".
    EXPECT_EQ(runtime.TranslateSaveLabel("Autosave (1/1/2027)", nullptr), "autosave (1/1/2027)")
        << "German has no word for it: the key shows";
}

TEST_F(LocalizationRuntimeManagerTest, LanguageIdsAndNames) {
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    EXPECT_EQ(runtime.GetCurrentLanguageID(), "en");
    // WriteLanguages writes no native names and this fixture adds no sprites, so these two lookups
    // show what is returned when the data has nothing to offer.
    EXPECT_EQ(runtime.GetNativeLanguageNameForIndex(1), "");
    EXPECT_EQ(runtime.GetCurrentLanguageSpriteForKey("logo"), "");
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "No sprite found for key \"logo\" and language id \"en\", returning default sprite"));
}

// Does without the fixture, so no asset is written at all. With a language count of 0 even index 0
// is out of range, and the reset to 0 does not make it valid. The manager must still come up, and
// lookups must give the key back without reaching for a table.
TEST(LocalizationRuntimeManagerWithoutData, AnAssetWithoutLanguagesGivesKeysBack) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    LocalizationRuntimeManager& runtime = LocalizationRuntimeManager::Instance();
    EXPECT_EQ(runtime.LanguageCount, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Instance is null"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Loaded invalid language index = 0, resetting to 0, language count = 0"));
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("title", nullptr), "title");
}

}  // namespace
