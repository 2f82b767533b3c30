/*
 * Checks the options record shared by all episodes: its conversion to and from each episode's own
 * language numbers, its storage in the key store and its loading. Episode 1 has an order of its
 * own, while episodes 2 to 4 use the universal index plus one, so one language is stored under
 * different numbers. The tests save a record or put an entry in the store, then read the entries
 * back or ask for CurrentUniversalOptions. Those that tell the entries of episodes 2 to 4 apart
 * must call InstallAllSettings first, because the keys come from the settings it provides.
 */
#include "localization/UniversalOptions.h"

#include <gtest/gtest.h>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "adventure/Episode04.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework_integration/FrameworkOptionsStore.h"
#include "save/SaveLoadUtility.h"

using engine::LogLevel;

namespace {

// Gives each copy of episodes 2 to 4 a settings asset with a save-file name of its own, as the shipped
// copies have, so that their options keys differ ("Qv_Episode_N_Saves_0").
template <int Episode>
void InstallSettings() {
    using E = adventure::Ep<Episode>;
    auto references = std::make_shared<adventure::FrameworkReferences<E>>();
    references->settingsManager = std::make_shared<adventure::FrameworkSettingsManager<E>>();
    references->settingsManager->saveFileName = "Episode " + std::to_string(Episode) + " Saves";
    // The lambda holds a shared pointer, so the references live as long as the seam keeps it. It
    // gives the same object for any path asked for.
    adventure::FrameworkSeams<E>::Get().resourcesLoad = [references](std::string_view) { return references; };
    // Drops references that were found earlier, so that the next use goes through the loader just
    // set.
    adventure::FrameworkHelpers<E>::ClearReferences();
}

void InstallAllSettings() {
    InstallSettings<2>();
    InstallSettings<3>();
    InstallSettings<4>();
}

// The language stored in an episode's options entry, or -1 when the entry is missing.
template <int Episode>
int StoredLanguage() {
    // Episode 1 has a fixed key. For the others the key is built from the save-file name: "Episode
    // 2 Saves" becomes "Qv_Episode_2_Saves_0".
    const std::string key = Episode == 1 ? "Options" : "Qv_Episode_" + std::to_string(Episode) + "_Saves_0";
    if (!SaveLoadUtility::HasKey(key)) {
        return -1;
    }
    const auto record = FrameworkOptionsStore<Episode>::FromText(SaveLoadUtility::GetString(key, "").value());
    // An entry that cannot be read as a record also gives -1, so this value alone does not prove
    // that the key is missing.
    return record ? record->language : -1;
}

std::vector<int> StoredLanguages() {
    return {StoredLanguage<1>(), StoredLanguage<2>(), StoredLanguage<3>(), StoredLanguage<4>()};
}

TEST(UniversalOptions, AppliedLanguageIsStoredInEveryEpisodesNumbering) {
    engine::testing::TestWorld world;
    InstallAllSettings();
    // Each case pairs a universal language with the numbers expected for episodes 1 to 4.
    // Universal 5, Spanish, is number 1 in episode 1 and 5 + 1 = 6 in the others.
    const std::pair<int, std::vector<int>> cases[] = {{5, {1, 6, 6, 6}}, {0, {0, 1, 1, 1}},
                                                      {1, {3, 2, 2, 2}}, {2, {4, 3, 3, 3}},
                                                      {3, {2, 4, 4, 4}}, {4, {5, 5, 5, 5}}};
    int raised = 0;
    UniversalOptions::OnUniversalOptionsSaved.AddListener([&raised] { ++raised; });
    for (const auto& [language, stored] : cases) {
        auto options = std::make_shared<UniversalOptions>(language, 0.5f, 0.25f, 0.75f);
        UniversalOptions::SaveUniversalOptions(options, true, true, true, true);
        EXPECT_EQ(StoredLanguages(), stored) << language;
        EXPECT_EQ(UniversalOptions::CurrentUniversalOptions(), options) << "the caller's record itself";
    }
    // Six saves raise the event six times: once for each save, not once for each episode written.
    EXPECT_EQ(raised, 6);
    const auto record =
        FrameworkOptionsStore<3>::FromText(SaveLoadUtility::GetString("Qv_Episode_3_Saves_0", "").value());
    ASSERT_TRUE(record.has_value());
    // The options were built from a language and three volumes only, so the subtitles flag, the
    // label and the save fields are values that the conversion fills in. The volumes are given in
    // the order effects, music, speech.
    EXPECT_TRUE(record->showSubtitles);
    EXPECT_EQ(record->sfxVolume, 0.5f);
    EXPECT_EQ(record->musicVolume, 0.25f);
    EXPECT_EQ(record->speechVolume, 0.75f);
    EXPECT_EQ(record->label, "Profile 1");
    EXPECT_EQ(record->lastSaveID, -1);
    EXPECT_TRUE(record->saveFileNames.empty());
}

TEST(UniversalOptions, SaveLogsAndForcesTheKeyStore) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    // The four flags choose which episodes get a record. With all of them false the save is still
    // logged and the store is still forced to save, but no entry appears.
    UniversalOptions::SaveUniversalOptions(std::make_shared<UniversalOptions>(2, 0.9f, 0.6f, 1.0f), false,
                                           false, false, false);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "UniversalOptions :- SaveUniversalOptions() Language=2 speechV=1 musicV=0.6"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Universal Options Saved :- Calling Force Save"));
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{-1, -1, -1, -1})) << "no flag, no record";
}

TEST(UniversalOptions, AFrameworkSaveNeverWritesItsOwnEpisode) {
    engine::testing::TestWorld world;
    InstallAllSettings();
    // A record that comes from an episode's framework is passed on to the other three only.
    // Episode 1's number 3 is French, universal 1, so the others store 2 and episode 1's own entry
    // stays missing.
    UniversalOptions::SaveUniversalOptions(Qv_Episode01::OptionsData(3, false, 0.1f, 0.2f, 0.3f));
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{-1, 2, 2, 2})) << "French";
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 1);
    // The saving episode keeps its older entry: episode 2 still shows the 2 from the save before,
    // while episode 1 gets 0 and the other two get 1.
    UniversalOptions::SaveUniversalOptions(Qv_Episode02::OptionsData(0, false, 0.1f, 0.2f, 0.3f, 0));
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{0, 2, 1, 1})) << "framework number 0 reads as English";
    // Number 6 in episode 4 is universal 5, which episode 1 stores as 1 and episodes 2 and 3 as 6.
    // Episode 4 itself stays at 1.
    UniversalOptions::SaveUniversalOptions(Qv_Episode04::OptionsData(6, false, 0.1f, 0.2f, 0.3f, 0));
    EXPECT_EQ(StoredLanguages(), (std::vector<int>{1, 6, 6, 1}));
    UniversalOptions::SaveUniversalOptions(Qv_Episode01::OptionsData(9, false, 0.1f, 0.2f, 0.3f));
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 0) << "out of range becomes English";
}

TEST(UniversalOptions, LoadsOnceFromEpisodeFoursRecordAndAgainWhenForced) {
    engine::testing::TestWorld world;
    InstallAllSettings();
    engine::LogCapture log;
    // Nothing is stored yet, so the first access makes a record with the default values. Later
    // calls return the same object, and the single log entry shows that loading ran once.
    const auto first = UniversalOptions::CurrentUniversalOptions();
    EXPECT_EQ(first->Language, 0);
    EXPECT_EQ(first->SFXVolume, 0.9f);
    EXPECT_EQ(first->MusicVolume, 0.6f);
    EXPECT_EQ(first->SpeechVolume, 1.0f);
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions(), first);
    EXPECT_EQ(log.Count(LogLevel::Info, "Universal Options Loaded."), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "UniversalOptions :- LoadUniversalOptions() Language=0 speechV=1 musicV=0.6"));

    adventure::FrameworkOptionsValues stored;
    stored.language = 4;
    stored.speechVolume = 0.5f;
    // Written straight to the store, past the record already held in memory, so the two now
    // differ.
    SaveLoadUtility::SetString("Qv_Episode_4_Saves_0", FrameworkOptionsStore<4>::ToText(stored));
    // Without force a record already loaded is kept and the store is not consulted. With force it
    // is read again, and episode 4's number 4 becomes universal 3.
    UniversalOptions::PreloadUniversalOptions(false);
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions(), first);
    UniversalOptions::PreloadUniversalOptions(true);
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->Language, 3);
    EXPECT_EQ(UniversalOptions::CurrentUniversalOptions()->SpeechVolume, 0.5f);
}

}  // namespace

namespace {

TEST(UniversalOptions, RecordsConvertBothWaysInEachEpisodesNumbering) {
    // (universal, episode 1 number, episodes 2 to 4 number)
    const int table[][3] = {{0, 0, 1}, {1, 3, 2}, {2, 4, 3}, {3, 2, 4}, {4, 5, 5}, {5, 1, 6}};
    // Every row is converted both ways. Universal 3, for example, becomes 2 for episode 1 and 4
    // for episode 3, and both lead back to 3. A conversion that mixed up two languages in one
    // direction only would fail the way back.
    for (const auto& [universal, first, later] : table) {
        const UniversalOptions options(universal, 0.1f, 0.2f, 0.3f);
        const auto one = static_cast<Qv_Episode01::OptionsData>(options);
        const auto three = static_cast<Qv_Episode03::OptionsData>(options);
        EXPECT_EQ(one.language, first) << universal;
        EXPECT_EQ(three.language, later) << universal;
        EXPECT_EQ(UniversalOptions(one).Language, universal);
        EXPECT_EQ(UniversalOptions(three).Language, universal);
    }
    // Covers the fields that the universal record does not carry, such as ID, label and
    // lastSaveID, and checks that the three volumes do not change places.
    const auto four = static_cast<Qv_Episode04::OptionsData>(UniversalOptions(2, 0.1f, 0.2f, 0.3f));
    EXPECT_TRUE(four.showSubtitles);
    EXPECT_EQ(four.ID, 0);
    EXPECT_EQ(four.label, "Profile 1");
    EXPECT_EQ(four.lastSaveID, -1);
    EXPECT_EQ(four.sfxVolume, 0.1f);
    EXPECT_EQ(four.musicVolume, 0.2f);
    EXPECT_EQ(four.speechVolume, 0.3f);
    EXPECT_EQ(UniversalOptions(Qv_Episode02::OptionsData(0, false, 0.1f, 0.2f, 0.3f, 0)).Language, 0)
        << "framework number 0 reads as English";
    // Out-of-range numbers are caught in both directions: universal 8 has no number in episode 1,
    // and episode 1's number 7 has no universal language, so each becomes 0.
    EXPECT_EQ(static_cast<Qv_Episode01::OptionsData>(UniversalOptions(8, 0.1f, 0.2f, 0.3f)).language, 0)
        << "out of range for episode 1: English";
    EXPECT_EQ(UniversalOptions(Qv_Episode01::OptionsData(7, false, 0.1f, 0.2f, 0.3f)).Language, 0);
}

}  // namespace
