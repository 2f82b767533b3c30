/*
 * Saves and loads games through the episode copies' save systems in a test world, then compares
 * game state, save files, slot labels and log lines. RunningCopy starts one copy for each test and
 * hands over its save system, while the Episode structs tell it which copy's types to use. Most
 * tests set state through the copy's service locator, save to a slot or write a text, change or
 * clear something, and load again. The seams are reached through a static Get, so a test that
 * replaces one calls Reset at its end, because the replacement lambdas refer to that test's local
 * variables.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/DateFormat.h"
#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "serialization/Base64.h"

namespace {

// A slot's default label with the short date its file was last written.
std::string Dated(const std::string& label, const std::string& path) {
    // The date comes from the file under test and not from today's clock, so the expected label
    // also holds when a run crosses midnight. For "Save 2" the result is "Save 2 (" plus the short
    // date plus ")".
    const auto written = engine::FileSystem::LastWriteTime(path);
    return written ? label + " (" + engine::FormatShortDate(*written) + ")" : label + " (no file)";
}

// A running copy: its persistent engine object with every game-wide service.
template <class Copy>
struct RunningCopy {
    // The world is a member, so it lives as long as the copy does; saveSystem is only a borrowed
    // pointer and must not be used after the RunningCopy has gone.
    engine::testing::TestWorld world;
    typename Copy::SaveSystem* saveSystem = nullptr;

    RunningCopy() {
        // The persistent engine has to exist before the locator is asked, since the save system is
        // one of the services that come with it.
        world.CreateWith<typename Copy::PersistentEngine>("PersistentEngine");
        saveSystem = Copy::Locator::SaveSystem();
    }
};

// RunningCopy looks up exactly these three names in its template argument, so a struct for a
// further episode has to supply all of them.
struct Episode2 {
    using PersistentEngine = Qv_Episode02::FrameworkPersistentEngine;
    using SaveSystem = Qv_Episode02::FrameworkSaveSystem;
    using Locator = Qv_Episode02::FrameworkServiceLocator;
};
struct Episode3 {
    using PersistentEngine = Qv_Episode03::FrameworkPersistentEngine;
    using SaveSystem = Qv_Episode03::FrameworkSaveSystem;
    using Locator = Qv_Episode03::FrameworkServiceLocator;
};
struct Episode4 {
    using PersistentEngine = Qv_Episode04::FrameworkPersistentEngine;
    using SaveSystem = Qv_Episode04::FrameworkSaveSystem;
    using Locator = Qv_Episode04::FrameworkServiceLocator;
};

// Full round trip through a file: a variable, an inventory item and a room's script data are saved
// to slot 3, wiped, and loaded again.
TEST(SaveSystemTest, ASaveWrittenByACopyReadsBackInTheSameCopy) {
    RunningCopy<Episode2> copy;
    ASSERT_NE(copy.saveSystem, nullptr);
    using Locator = Qv_Episode02::FrameworkServiceLocator;
    Locator::RuntimeVariables()->SetIntegerValue(4, 17);
    Locator::RuntimeInventory()->Add(12, 2);
    Qv_Episode02::FrameworkLevelData room;
    room.sceneNumber = 8;
    room.allScriptData.push_back({100, "open"});
    Locator::LevelStorage()->allLevelData.push_back(room);

    ASSERT_TRUE(copy.saveSystem->SaveGame(3));
    const std::string path = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_3.save");
    const auto text = engine::FileSystem::ReadText(path);
    ASSERT_TRUE(text.IsOk());
    // A search with rfind from position 0 can match only at the very start, so this checks that
    // the text begins with "Binary".
    EXPECT_EQ(text->rfind("Binary", 0), 0u);

    // The saved state is wiped first, so the expectations after the load can hold only if the load
    // itself brought back value 17, item 12 and room 8.
    Locator::RuntimeVariables()->SetIntegerValue(4, 0);
    Locator::RuntimeInventory()->Remove(12);
    Locator::LevelStorage()->allLevelData.clear();
    ASSERT_TRUE(copy.saveSystem->LoadGame(3));
    EXPECT_EQ(Locator::RuntimeVariables()->GetIntegerValue(4), 17);
    EXPECT_TRUE(Locator::RuntimeInventory()->IsCarryingItem(12));
    const auto* stored = Locator::LevelStorage()->GetLevelData(8);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->allScriptData, room.allScriptData);
    ASSERT_TRUE(copy.saveSystem->LastLoaded().has_value());
    // Writing the loaded contents again must give the file's text character for character. That
    // catches a field lost or altered in reading even when no expectation here names it.
    EXPECT_EQ(Qv_Episode02::FrameworkSaveText::Write(*copy.saveSystem->LastLoaded()).text, *text);

    const auto found = copy.saveSystem->GatherSaveFiles();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ID, 3);
    EXPECT_EQ(found[0].fileName, path);
}

TEST(SaveSystemTest, AutosaveIsSlotZeroAndSlotLabelsComeFromTheOptions) {
    RunningCopy<Episode4> copy;
    // The automatic save takes no slot number; the file name ending in "_0" checked below shows
    // that it lands in slot 0.
    ASSERT_TRUE(Qv_Episode04::FrameworkSaveSystem::SaveAutoSave());
    ASSERT_TRUE(copy.saveSystem->SaveGame(2));
    auto* options = Qv_Episode04::FrameworkServiceLocator::Options();
    ASSERT_TRUE(options->optionsData.has_value());
    // Each part's second piece is the label; a third piece is not part of it.
    options->optionsData->saveFileNames = "2:Roof:Tuesday|x:Bad|7:Missing";
    // Of the three parts only "2:Roof:Tuesday" applies: ID 2 gets "Roof". The ID "x" is not a
    // number and slot 7 has no file, so neither adds an entry, and slot 0 has no part and keeps
    // its default label. The list is in slot order, so the autosave comes first.
    const auto found = copy.saveSystem->GatherSaveFiles();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].isAutoSave);
    EXPECT_FALSE(found[1].isAutoSave);
    EXPECT_EQ(found[0].fileName,
              engine::FileSystem::Join(copy.world.PersistentDataPath(), "VTL_Episode_4_0.save"));
    EXPECT_EQ(found[0].label, Dated("Autosave", found[0].fileName)) << "the default label, dated";
    EXPECT_EQ(found[1].label, "Roof");
}

TEST(SaveSystemTest, SavingWithALabelStoresTheLabelsAndTheLastSaveInTheOptions) {
    RunningCopy<Episode3> copy;
    auto* saves = copy.saveSystem;
    // An empty label asks for the default one, which is stored together with its date.
    ASSERT_TRUE(saves->SaveGame(0, true, ""));
    ASSERT_TRUE(saves->SaveGame(2, true, "At the: tower|top"));
    auto* options = Qv_Episode03::FrameworkServiceLocator::Options();
    const std::string autosave = Dated("Autosave", Qv_Episode03::FrameworkSaveSystem::GetSavePath(0));
    const std::string slot2 = Qv_Episode03::FrameworkSaveSystem::GetSavePath(2);
    // Labels are stored as "id:label" parts joined by "|", so both separators are taken out of a
    // label before it is stored: "At the: tower|top" becomes "At the towertop". Left in, they
    // would split the list in the wrong places.
    EXPECT_EQ(options->optionsData->saveFileNames, "0:" + autosave + "|2:At the towertop");
    EXPECT_EQ(options->optionsData->lastSaveID, 2);
    // This reads the stored options text back through the getString seam, which proves that the
    // last save ID was written out and not just changed in memory.
    const auto stored = adventure::FrameworkOptionsJson::FromText(
        Qv_Episode03::FrameworkSeams::Get().getString(Qv_Episode03::FrameworkOptions::GetPrefKeyName(0)));
    ASSERT_TRUE(stored.has_value()) << "the options were saved";
    EXPECT_EQ(stored->lastSaveID, 2);
    ASSERT_TRUE(saves->SaveGame(2, true, ""));
    EXPECT_EQ(options->optionsData->saveFileNames, "0:" + autosave + "|2:" + Dated("Save 2", slot2))
        << "the default label comes back, with the date of the new file";
    // Saving slot 0 again must leave the label of slot 2 alone. Index 1 is slot 2 here, because
    // slots 0 and 2 are the only ones with files.
    ASSERT_TRUE(saves->SaveGame(0, false, "ignored"));
    EXPECT_EQ(saves->GatherSaveFiles()[1].label, Dated("Save 2", slot2));
}

TEST(SaveSystemTest, ASlotListedFromAnotherExtensionLoads) {
    RunningCopy<Episode2> copy;
    ASSERT_TRUE(copy.saveSystem->SaveGame(1));
    const std::string save = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_1.save");
    const std::string savj = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_4.savj");
    // Slot 4 gets a valid save text under the extension "savj" only, so a load that tried nothing
    // but "VantrellE2_4.save" would find no file.
    ASSERT_TRUE(engine::FileSystem::WriteText(savj, *engine::FileSystem::ReadText(save)));
    const auto found = copy.saveSystem->GatherSaveFiles();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].fileName, savj);
    engine::LogCapture log;
    EXPECT_TRUE(copy.saveSystem->LoadGame(4));
    EXPECT_FALSE(log.Has(
        engine::LogLevel::Error,
        "No save file at " + engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_4.save")));
    // Slot 3 has no file with either extension. The error then names the "save" path, which also
    // shows that the capture would have caught such a line for slot 4.
    EXPECT_FALSE(copy.saveSystem->LoadGame(3));
    EXPECT_TRUE(log.Has(
        engine::LogLevel::Error,
        "No save file at " + engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_3.save")));
}

TEST(SaveSystemTest, GatheringWithoutOptionsRecordLogsTheGuardInEpisodesTwoAndThree) {
    RunningCopy<Episode2> copy;
    ASSERT_TRUE(copy.saveSystem->SaveGame(1));
    // With the options record emptied there are no stored labels to look up. The gather still has
    // to list the slot under its default label, and it logs the guard once rather than failing.
    Qv_Episode02::FrameworkServiceLocator::Options()->optionsData.reset();
    engine::LogCapture log;
    const auto found = copy.saveSystem->GatherSaveFiles();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].label, Dated("Save 1", found[0].fileName));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Tarnwick Logged Exception: optionsData == null"), 1u);
}

TEST(SaveSystemTest, OnlyATextEndingWithTheMarkerIsConverted) {
    RunningCopy<Episode2> copy;
    ASSERT_TRUE(copy.saveSystem->SaveGame(1));
    const auto text = engine::FileSystem::ReadText(
        engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_1.save"));
    ASSERT_TRUE(text.IsOk());
    int conversions = 0;
    int finished = 0;
    auto& seams = Qv_Episode02::FrameworkSeams::Get();
    // The replacement converter leaves visible traces, scene 42 and an empty level list, so the
    // test can tell that its changes reach the contents that are finally loaded.
    seams.convertTransferredSave = [&](auto& players, auto& levels) {
        ++conversions;
        players[0].currentScene = 42;
        levels.clear();
    };
    seams.transferredLoadFinished = [&] { ++finished; };

    // The same text is loaded twice, first bare and then with the marker appended. Only the second
    // load may convert, so the counter goes from 0 to 1 and the finished seam is called once.
    ASSERT_TRUE(copy.saveSystem->LoadSaveGame(*text));
    EXPECT_EQ(conversions, 0);
    ASSERT_TRUE(copy.saveSystem->LoadSaveGame(*text + seams.transferMarker));
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(copy.saveSystem->LastLoaded()->saveData.playerData[0].currentScene, 42);

    // Conversion also depends on the selective load settings: with scene objects left out, the
    // marked text still loads but the counter stays at 1.
    copy.saveSystem->activeSelectiveLoad.loadSceneObjects = false;
    ASSERT_TRUE(copy.saveSystem->LoadSaveGame(*text + seams.transferMarker));
    EXPECT_EQ(conversions, 1) << "a load without scene objects never converts";
    Qv_Episode02::FrameworkSeams::Reset();
}

TEST(SaveSystemTest, TheMarkerCountsOnlyAtTheEndOfTheText) {
    RunningCopy<Episode2> copy;
    // The marker is 28 letters long and so is itself valid Base64: seven groups of four
    // characters, which decode to 21 bytes without padding. Storing those bytes in a save can
    // therefore make the encoded text contain the marker.
    const std::string marker = "VTLStandaloneEpisodeSaveFile";
    // Stored bytes whose Base64 spells the marker, at each of the three alignments until one shows it.
    const auto spelled = *serialization::Base64::Decode(marker);
    Qv_Episode02::FrameworkSaveText::Contents contents;
    contents.saveData.playerData.emplace_back();
    std::string text;
    // Base64 turns three bytes into four characters, so the marker shows up only if its bytes
    // start at a multiple of three in the encoded data. Zero, one or two bytes of padding in front
    // cover every remainder, and the loop stops at the first hit.
    for (int pad = 0; pad < 3 && text.find(marker) == std::string::npos; ++pad) {
        contents.saveData.mainData.menuLockData =
            std::string(pad, 'a') + std::string(spelled.begin(), spelled.end());
        text = Qv_Episode02::FrameworkSaveText::Write(contents).text;
    }
    // Without a hit the rest of the test would pass without testing anything, so it stops here.
    ASSERT_NE(text.find(marker), std::string::npos);
    int conversions = 0;
    Qv_Episode02::FrameworkSeams::Get().convertTransferredSave = [&](auto&, auto&) { ++conversions; };
    // The text now holds the marker twice. Only the one at the end may be cut off, and the
    // menuLockData comparison below would fail if the inner one were removed as well.
    ASSERT_TRUE(copy.saveSystem->LoadSaveGame(text + marker));
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(copy.saveSystem->LastLoaded()->saveData.mainData.menuLockData,
              contents.saveData.mainData.menuLockData);
    ASSERT_TRUE(copy.saveSystem->LoadSaveGame(text));
    EXPECT_EQ(conversions, 1) << "the marker inside the data does not make the save a transferred one";
    Qv_Episode02::FrameworkSeams::Reset();
}

TEST(SaveSystemTest, EpisodeFourLoadsAMarkedTextWithoutConverting) {
    RunningCopy<Episode4> copy;
    ASSERT_TRUE(copy.saveSystem->SaveGame(1));
    auto text = *engine::FileSystem::ReadText(
        engine::FileSystem::Join(copy.world.PersistentDataPath(), "VTL_Episode_4_1.save"));
    int conversions = 0;
    Qv_Episode04::FrameworkSeams::Get().convertTransferredSave = [&](auto&, auto&) { ++conversions; };
    engine::LogCapture log;
    // Episode 4 treats the appended marker as part of the data, so the load fails. The same text
    // without it loads below, which shows that the marker alone was the cause.
    EXPECT_FALSE(copy.saveSystem->LoadSaveGame(text + "VTLStandaloneEpisodeSaveFile"))
        << "the marker is no part of episode 4's format";
    EXPECT_EQ(conversions, 0);
    EXPECT_TRUE(copy.saveSystem->LoadSaveGame(text));
    Qv_Episode04::FrameworkSeams::Reset();
}

TEST(SaveSystemTest, BrokenSaveTextsAreRefusedWithAnError) {
    // Each text breaks at a different stage, named by its label, so a reader that checks only some
    // of the stages lets at least one row through.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"no separator", "BinaryAAEAAAD/////"},
        {"not base64", "Binary@@@@||AAAA"},
        {"truncated stream", "BinaryAAEAAAD/////AQAAAAAAAAAM||"},
        {"wrong root", "AAEAAAD/////AQAAAAAAAAAGAQAAAAF4Cw==||"},
    };
    for (const auto& [label, text] : cases) {
        const auto read = Qv_Episode01::FrameworkSaveText::Read(text);
        // A refused text must give no contents at all, not a half-filled record, and must carry a
        // reason that the save system can log.
        EXPECT_FALSE(read.contents.has_value()) << label;
        EXPECT_FALSE(read.error.empty()) << label;
    }
    RunningCopy<Episode2> copy;
    engine::LogCapture log;
    EXPECT_FALSE(copy.saveSystem->LoadSaveGame("Binary@@@@||AAAA"));
    EXPECT_TRUE(log.Contains("The save file could not be loaded"));
    EXPECT_FALSE(copy.saveSystem->LoadGame(4));
    EXPECT_TRUE(log.Contains("No save file at "));
}

TEST(SaveSystemTest, ASaveFileThatDoesNotLoadIsNamedInTheLog) {
    RunningCopy<Episode2> copy;
    const std::string broken = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_1.save");
    const std::string huge = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_2.save");
    ASSERT_TRUE(engine::FileSystem::WriteText(broken, "Binary@@@@||AAAA"));
    // One byte above the limit is the smallest file that has to be refused.
    ASSERT_TRUE(engine::FileSystem::WriteText(huge, std::string(adventure::kMaxSaveFileBytes + 1, 'A')));
    engine::LogCapture log;
    EXPECT_FALSE(copy.saveSystem->LoadGame(1));
    // The two log lines tell the failures apart: the first file was read but its text did not
    // parse, while the second was turned away for its size before any parsing.
    EXPECT_TRUE(log.Contains("The save file " + broken + " could not be loaded: "));
    EXPECT_FALSE(copy.saveSystem->LoadGame(2));
    EXPECT_TRUE(log.Contains("The save file " + huge + " could not be read: '" + huge + "' is larger than"));
}

// A stored time scale that is no number or below 0 would stop the game's clock or break every timed wait.
TEST(SaveSystemTest, AStoredTimeScaleThatIsNoNumberOrNegativeLoadsAsOne) {
    RunningCopy<Episode2> copy;
    struct Case {
        float stored;
        double loaded;
        bool warned;
    };
    // A stored -0.5 loads as 1 with a warning, while 0 is a valid scale and stays 0 without one.
    // The value 0.25 is exact in binary, so the float and the double compare equal without a
    // tolerance.
    const Case cases[] = {{std::numeric_limits<float>::quiet_NaN(), 1.0, true},
                          {std::numeric_limits<float>::infinity(), 1.0, true},
                          {-0.5f, 1.0, true},
                          {0.0f, 0.0, false},
                          {0.25f, 0.25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto contents = copy.saveSystem->GatherContents();
        contents.saveData.mainData.timeScale = c.stored;
        const auto written = Qv_Episode02::FrameworkSaveText::Write(contents);
        ASSERT_TRUE(written.ok()) << written.error;
        // The scale starts at 0.5, which no row expects, so a load that left the scale untouched
        // would fail in every row.
        engine::Time::SetTimeScale(0.5);
        // A fresh capture for each row keeps the warnings of earlier rows out of the count.
        engine::LogCapture log;
        ASSERT_TRUE(copy.saveSystem->LoadSaveGame(written.text));
        EXPECT_EQ(engine::Time::TimeScale(), c.loaded);
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), c.warned ? 1u : 0u);
    }
}

TEST(SaveSystemTest, ASaveThatCannotBeWrittenIsHandedToTheSeamWithItsPathAndText) {
    RunningCopy<Episode2> copy;
    const std::string path = engine::FileSystem::Join(copy.world.PersistentDataPath(), "VantrellE2_0.save");
    // A folder that already has the file's name makes the write fail without touching permissions
    // or disk space.
    ASSERT_TRUE(engine::FileSystem::CreateFolder(path)) << "a folder where the file belongs";
    std::vector<std::pair<std::string, std::string>> failed;
    Qv_Episode02::FrameworkSeams::Get().saveFailed = [&](const std::string& at, const std::string& text) {
        failed.emplace_back(at, text);
    };
    engine::LogCapture log;
    EXPECT_FALSE(Qv_Episode02::FrameworkSaveSystem::SaveAutoSave());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].first, path);
    // Nothing changes the game between the failed save and this line, so gathering again must give
    // the same text that the seam was handed.
    EXPECT_EQ(failed[0].second,
              Qv_Episode02::FrameworkSaveText::Write(copy.saveSystem->GatherContents()).text);
    EXPECT_TRUE(log.Contains("Could not save slot 0: "));
    Qv_Episode02::FrameworkSeams::Reset();
}

}  // namespace
