/*
 * Checks the yes/no flags carried from one episode to another and the marks for completed
 * episodes, both kept as integers in the key store of SaveLoadUtility. The fixture gives each of
 * its tests a new world with an initialised store; a test then sets values through the setters and
 * reads them back through the getters, raw from the store, or from the record in the preferences.
 * The raw reads are needed because a getter answers false both for a stored 0 and, with some
 * flags, for a missing key.
 */
#include "save/CrossEpisodesData.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "save/CustomPrefs.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUtility.h"
#include "save/SaveTypes.h"

namespace {

using engine::LogLevel;

class CrossEpisodesDataTest : public ::testing::Test {
protected:
    // The settings are written first, so that they are in place when Initialize starts loading.
    void SetUp() override {
        save_test::WriteSaveSettings(world);
        SaveLoadUtility::Initialize(nullptr);
    }

    // Reads the record in the preferences, not the values in memory, so it shows only what has
    // been written out. A text that does not parse gives an empty store, which the comparisons
    // then report.
    SaveLoadUtilityData Stored() {
        auto record = SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave,
                                           engine::Prefs::GetString("SAVE_LOAD_UTILITY_SAVE_KEY"));
        return record ? std::get<SaveLoadUtilitySave>(*record).ToData() : SaveLoadUtilityData{};
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(CrossEpisodesDataTest, DefaultsOfAnEmptyStore) {
    // These two flags are true while nothing is stored; the five below start as false.
    EXPECT_TRUE(CrossEpisodesData::IsRididuDead());
    EXPECT_TRUE(CrossEpisodesData::HasRedCloth());
    EXPECT_FALSE(CrossEpisodesData::HasLvl6Sword());
    EXPECT_FALSE(CrossEpisodesData::DidBurnDownDine());
    EXPECT_FALSE(CrossEpisodesData::DidSnitchOnRoviz());
    EXPECT_FALSE(CrossEpisodesData::DidSnitchOnMugshots());
    EXPECT_FALSE(CrossEpisodesData::DidVuvShootKing());
}

TEST_F(CrossEpisodesDataTest, OnlyAStoredOneIsTrue) {
    CrossEpisodesData::SaveBoolValue("EP01_Data_IsRididuDead", false);
    EXPECT_FALSE(CrossEpisodesData::IsRididuDead());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(SaveLoadUtility::GetInt("EP01_Data_IsRididuDead", -1), 0);
    // Only exactly 1 counts as true: 2 and -1 are not zero and still read as false, although this
    // flag defaults to true.
    for (int stored : {2, -1, 0}) {
        SaveLoadUtility::SetInt("EP01_Data_IsRididuDead", stored);
        EXPECT_FALSE(CrossEpisodesData::IsRididuDead()) << stored;
    }
    CrossEpisodesData::SaveBoolValue("EP02_Data_DidVuvShootKing", true);
    EXPECT_EQ(SaveLoadUtility::GetInt("EP02_Data_DidVuvShootKing", -1), 1);
    EXPECT_TRUE(CrossEpisodesData::DidVuvShootKing());
}

TEST_F(CrossEpisodesDataTest, FlagsSetInOneFrameReachStorageWithTheNextFlush) {
    world.RunFor(20.5);
    const char* flags[] = {"EP01_Data_IsRididuDead",     "EP01_Data_HasRedCloth",
                           "EP01_Data_HasSword",         "EP02_Data_DidBurnDownDine",
                           "EP02_Data_DidSnitchOnRoviz", "EP02_Data_DidSnitchOnMugshots",
                           "EP02_Data_DidVuvShootKing"};
    for (const char* flag : flags) {
        CrossEpisodesData::SaveBoolValue(flag, true);
    }
    world.Step(2);
    // The throttle let the first request through: its record holds the first flag only.
    EXPECT_EQ(Stored().Ints, (KeyedValues<int>{{"EP01_Data_IsRididuDead", 1}}));
    // The six later flags are so far only in memory. ForceSave queues a record with all seven, and
    // the flush writes the queue without waiting for a frame.
    SaveLoadUtility::ForceSave();
    SaveLoadManager::Instance().ForceFlush(false);
    EXPECT_EQ(Stored().Ints.size(), 7u);
}

TEST_F(CrossEpisodesDataTest, EpisodeCompletedFlags) {
    EXPECT_FALSE(CustomPrefs::GetEpisodeCompleted(2));
    CustomPrefs::SetEpisodeCompleted(2);
    EXPECT_TRUE(CustomPrefs::GetEpisodeCompleted(2));
    EXPECT_EQ(SaveLoadUtility::GetInt("Episode02Completed", -1), 1);
    CustomPrefs::SetEpisodeNotCompleted(2);
    EXPECT_FALSE(CustomPrefs::GetEpisodeCompleted(2));
    // Taking the mark back stores 0 and keeps the key; only DeleteAll below removes it.
    EXPECT_EQ(SaveLoadUtility::GetInt("Episode02Completed", -1), 0);
    CustomPrefs::SetEpisodeCompleted(1);
    CustomPrefs::SetEpisodeCompleted(3);
    CustomPrefs::DeleteAll();
    for (const char* key : {"Episode01Completed", "Episode02Completed", "Episode03Completed"}) {
        EXPECT_FALSE(SaveLoadUtility::HasKey(key)) << key;
    }
}

// Stands outside the fixture, whose SetUp would initialise the store before the build settings are
// written.
TEST(CustomPrefsOverride, BuildSettingOverrideReadsCompletedWhateverIsStored) {
    engine::testing::TestWorld world;
    save_test::WriteSaveSettings(world);
    world.WriteContent("Resources/BuildSettings.json",
                       R"({"type": "BuildSettings", "fields": {"OverridePassedEpisode2": true}})");
    SaveLoadUtility::Initialize(nullptr);
    EXPECT_TRUE(CustomPrefs::GetEpisodeCompleted(2));
    SaveLoadUtility::SetInt("Episode02Completed", 0);
    EXPECT_TRUE(CustomPrefs::GetEpisodeCompleted(2));
    // The override covers its own episode only; episode 1 still reads its missing key.
    EXPECT_FALSE(CustomPrefs::GetEpisodeCompleted(1));
}

TEST_F(CrossEpisodesDataTest, EpisodeCompletedSetterMarksItsEpisodeWhenCreated) {
    ASSERT_TRUE(world
                    .WriteScenes({{"End", R"({"objects": [{"name": "End", "components": [
                                        {"type": "EpisodeCompletedSetter", "fields": {"Episode": 3}}]}]})"}})
                    .IsOk());
    // The types are registered before the load, so that the component named in the scene can be
    // created.
    SaveTypes::Register();
    engine::SceneManager::LoadScene("End");
    world.Step(2);
    EXPECT_EQ(SaveLoadUtility::GetInt("Episode03Completed", 0), 1);
}

// Episodes 1 to 3 exist. Any other number logs a warning, reads as not completed and adds no key.
// The number is padded to two digits without counting the sign, so -1 shows as -01.
TEST_F(CrossEpisodesDataTest, UnknownEpisodesOnlyWarn) {
    CustomPrefs::SetEpisodeCompleted(4);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Episode 04 does not exist."));
    EXPECT_FALSE(CustomPrefs::GetEpisodeCompleted(0));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Episode 00 does not exist."));
    CustomPrefs::SetEpisodeNotCompleted(-1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Episode -01 does not exist."));
    EXPECT_FALSE(SaveLoadUtility::HasKey("Episode04Completed"));
}

}  // namespace
