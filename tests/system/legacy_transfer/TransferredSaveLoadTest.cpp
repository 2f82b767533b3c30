/*
 * Loads transferred saves through the framework copy of their episode and checks that scenes and
 * object ids come out as this edition's. A transferred file still holds the standalone episode's
 * scene numbers and ends in a marker; the load sees the marker, converts the records and writes a
 * load log. One copy at a time is installed, used and reset, since its seams and services are
 * reached through static functions. The second test shows the two ways in which the conversion
 * stays off.
 */
#include <gtest/gtest.h>

#include "adventure/Episodes.h"
#include "framework_integration/ep01/SystemSeams.h"
#include "framework_integration/ep02/SystemSeams.h"
#include "framework_integration/ep03/SystemSeams.h"
#include "system/legacy_transfer/LegacyTransferWorld.h"

namespace {

using legacy_test::LegacyTransferWorld;
using legacy_test::RecordedSave;

// The framework copy of episode N with the system's seams installed, as the running game has it.
template <int N>
struct InstalledCopy {
    using E = adventure::Ep<N>;

    // The seams are installed before the engine is created, and the save system is fetched from
    // the locator after that. A number other than 1 or 2 gets episode 3's seams.
    explicit InstalledCopy(LegacyTransferWorld& world) {
        if constexpr (N == 1) {
            Qv_Episode01::SystemSeams::Install();
        } else if constexpr (N == 2) {
            Qv_Episode02::SystemSeams::Install();
        } else {
            Qv_Episode03::SystemSeams::Install();
        }
        world.world.CreateWith<adventure::FrameworkPersistentEngine<E>>("PersistentEngine");
        saveSystem = adventure::FrameworkServiceLocator<E>::SaveSystem();
    }
    // Undoes the installation at the end of the enclosing block, so that the copy made next starts
    // from reset seams.
    ~InstalledCopy() { adventure::FrameworkSeams<E>::Reset(); }

    // The result refers to what the save system holds as last loaded, so callers finish reading it
    // before they load again.
    const typename adventure::FrameworkSaveText<E>::Contents& Load(const std::string& text) {
        EXPECT_TRUE(saveSystem->LoadSaveGame(text));
        return *saveSystem->LastLoaded();
    }

    adventure::FrameworkSaveSystem<E>* saveSystem = nullptr;
};

// A scene's number and name are stored side by side in a player record and have to be converted
// together, so they are compared as a pair.
struct Scene {
    int number;
    std::string name;
};

// A template because the player record type belongs to the episode's own framework copy; the four
// fields compared have the same names in each.
template <class Player>
void ExpectScenes(const Player& player, const Scene& current, const Scene& previous) {
    EXPECT_EQ(player.currentScene, current.number);
    EXPECT_EQ(player.currentSceneName, current.name);
    EXPECT_EQ(player.previousScene, previous.number);
    EXPECT_EQ(player.previousSceneName, previous.name);
}

std::string CE(int number) {
    return LegacyTransferWorld::SceneName(number);
}

TEST(TransferredSaveLoadTest, TransferredSavesLoadWithThisEditionsScenesAndRememberIds) {
    LegacyTransferWorld world;
    const auto ep1 = RecordedSave("ep1/Vantrell_0.save", true);
    const auto ep1b = RecordedSave("ep1/Vantrell_1.save", true);
    const auto ep2 = RecordedSave("ep2/VantrellE2_1.save", true);
    const auto ep2b = RecordedSave("ep2/VantrellE2_2.save", true);
    const auto ep3 = RecordedSave("ep3/VTL_Episode_3_1.save", true);
    // The five recordings are needed together, because the log count at the end covers the loads
    // of all three episodes.
    if (!ep1 || !ep1b || !ep2 || !ep2b || !ep3) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    {
        InstalledCopy<1> copy(world);
        const auto& loaded = copy.Load(*ep1);
        ExpectScenes(loaded.saveData.playerData.at(0), {3, CE(3)}, {2, CE(2)});
        // The rest of the record is carried over.
        EXPECT_EQ(loaded.saveData.playerData[0].playerLocX, 1.5f);
        EXPECT_EQ(loaded.saveData.playerData[0].playerLocY, -2.25f);
        ASSERT_EQ(loaded.levels.size(), 1u);
        EXPECT_EQ(loaded.levels[0].sceneNumber, 3);
        EXPECT_EQ(loaded.levels[0].allScriptData.at(0).objectID, 369162);
        EXPECT_EQ(loaded.levels[0].allScriptData.at(1).objectID, 777);
        // The level storage keeps the converted records.
        EXPECT_EQ(adventure::FrameworkServiceLocator<adventure::Ep<1>>::LevelStorage()->allLevelData,
                  loaded.levels);

        // A new time for each further load gives it a log file of its own. With an unchanged stamp
        // the log would go on in the file of the load before.
        world.SetTime(14, 31, 0);
        const auto& second = copy.Load(*ep1b);
        ExpectScenes(second.saveData.playerData.at(0), {20, CE(20)}, {20, CE(20)});
        EXPECT_EQ(second.levels.at(0).sceneNumber, 20);
        EXPECT_EQ(second.levels.at(0).allScriptData.at(0).objectID, 364724);
    }
    {
        world.SetTime(14, 32, 0);
        InstalledCopy<2> copy(world);
        const auto& loaded = copy.Load(*ep2);
        // The record says current scene 1 and previous scene 2, which map to 48 and 1. Since 1 is
        // both a source and a target number, each value may be mapped just once; mapping the
        // previous scene again would turn it into 48.
        ExpectScenes(loaded.saveData.playerData.at(0), {48, CE(48)}, {1, CE(1)});
        ASSERT_EQ(loaded.levels.size(), 2u);
        EXPECT_EQ(loaded.levels[0].sceneNumber, 48);
        EXPECT_EQ(loaded.levels[0].allScriptData.at(0).objectID, 100) << "episode 2 keeps its ids";
        EXPECT_EQ(loaded.levels[1].sceneNumber, 50);

        world.SetTime(14, 33, 0);
        const auto& two = copy.Load(*ep2b);
        // This save has two player records, and both must be converted, not just the first.
        ASSERT_EQ(two.saveData.playerData.size(), 2u);
        for (const auto& player : two.saveData.playerData) {
            ExpectScenes(player, {49, CE(49)}, {47, CE(47)});
        }
    }
    {
        world.SetTime(14, 34, 0);
        InstalledCopy<3> copy(world);
        const auto& loaded = copy.Load(*ep3);
        ExpectScenes(loaded.saveData.playerData.at(0), {51, CE(51)}, {99, CE(99)});
        // A text of 300 characters has to come through the conversion at full length.
        EXPECT_EQ(loaded.saveData.mainData.runtimeVariablesData, std::string(300, 'x'));
        EXPECT_EQ(loaded.levels.at(0).sceneNumber, 51);
        EXPECT_EQ(loaded.levels.at(0).allScriptData.at(1).objectID, 6);
    }
    // One closed load log per load.
    const auto logs = world.FilesBelow("LegacyDebug/Loads");
    // Two loads for episode 1, two for episode 2 and one for episode 3.
    ASSERT_EQ(logs.size(), 5u);
    for (const auto& log : logs) {
        const std::string text = world.Text("LegacyDebug/Loads/" + log);
        EXPECT_EQ(text.rfind("load log file created", 0), 0u) << log;
        EXPECT_TRUE(text.ends_with("Marked load proces finished\n")) << log;
    }
    // The load at 14:32:00 is named by the twelve-hour clock, hence 023200. Player scenes are
    // mapped first and levels after them; a level record has a scene number but no name, which is
    // why the log says so in the name's place.
    EXPECT_EQ(
        world.Text("LegacyDebug/Loads/LoadLog_26122026023200.txt"),
        "load log file created"
        "MODIFYING PLAYER DATA - EP2 - START\n"
        "Mapping scene for EP2: sceneID: 1 sceneName: Ep2_Scene1 INTO CE sceneID: 48 CE SceneName: CE Scene "
        "48\n"
        "Mapping scene for EP2: sceneID: 2 sceneName: Ep2_Scene2 INTO CE sceneID: 1 CE SceneName: CE Scene "
        "1\n"
        "MODIFYING PLAYER DATA - EP2 - END\n"
        "GetMappedLevelDataForEp2 STARTED\n"
        "Mapping scene for EP2: sceneID: 1 sceneName: not available in this data structure INTO CE "
        "sceneID: 48 CE SceneName: CE Scene 48\n"
        "Mapping scene for EP2: sceneID: 8 sceneName: not available in this data structure INTO CE "
        "sceneID: 50 CE SceneName: CE Scene 50\n"
        "Marked load proces finished\n");
}

TEST(TransferredSaveLoadTest, ASaveWithoutTheMarkerLoadsUnconverted) {
    LegacyTransferWorld world;
    auto text = RecordedSave("ep2/VantrellE2_1.save", true);
    if (!text) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    const std::string marker = "VTLStandaloneEpisodeSaveFile";
    ASSERT_TRUE(text->ends_with(marker));
    // Takes off the marker and nothing else, so that any difference from the test above is due to
    // the marker alone. Scenes 1, 2 and 8 must then come out as they are stored, not as 48, 1 and
    // 50.
    text->resize(text->size() - marker.size());
    InstalledCopy<2> copy(world);
    const auto& loaded = copy.Load(*text);
    ExpectScenes(loaded.saveData.playerData.at(0), {1, "Ep2_Scene1"}, {2, "Ep2_Scene2"});
    EXPECT_EQ(loaded.levels.at(1).sceneNumber, 8);
    EXPECT_TRUE(world.FilesBelow("LegacyDebug").empty()) << "no load log for a save of this edition";

    // A selective load without the scenes' objects never converts, marker or not.
    copy.saveSystem->activeSelectiveLoad.loadSceneObjects = false;
    // The marker is back on the text, so the selective setting alone is what keeps scene 1 from
    // becoming 48.
    const auto& selective = copy.Load(*text + marker);
    EXPECT_EQ(selective.saveData.playerData.at(0).currentScene, 1);
    EXPECT_TRUE(world.FilesBelow("LegacyDebug").empty());
}

}  // namespace
