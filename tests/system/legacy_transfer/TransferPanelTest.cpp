/*
 * Drives the launcher's import panel in a scratch game world and compares files, messages and logs
 * with expected texts. The fixture builds the panel with its message and buttons; a typical test
 * fills source and data folders, points the panel at a source, opens it for an episode and presses
 * Yes. The press does the file work, while the success message follows after three seconds of game
 * time. Results are read back from the data folder and from the transfer folders, whose names come
 * from the clock that SetTime moves. Tests that need recorded saves skip themselves when those are
 * absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"
#include "save/SaveLoadUtility.h"
#include "serialization/Base64.h"
#include "system/legacy_transfer/LegacyTransferWorld.h"

namespace VTL_123 {
namespace {

using engine::FileSystem;
using legacy_test::LegacyTransferWorld;
using legacy_test::RecordedFolder;
using legacy_test::RecordedSave;

// Both texts are compared whole with the panel's message. The ending ENG belongs to the localised
// text: once the panel has loaded language 3, the success message ends in ITA instead.
constexpr const char* kFailed = "Import failed, please contact the developer! ENG";
constexpr const char* kDone = "IMPORT SUCESSFULL! ENG";

// The launcher's panel with its message and its three buttons, each on an object of its own.
class TransferPanelTest : public ::testing::Test {
protected:
    // The four references are set right after the component is added and before the first step, so
    // that code the panel runs in a frame finds them in place.
    TransferPanelTest() {
        engine::GameObject* object = world.world.CreateObject("Transfer");
        info = world.world.CreateWith<engine::Text>("Info", object);
        yes = world.world.CreateWith<engine::Button>("Yes", object);
        back = world.world.CreateWith<engine::Button>("Back", object);
        ok = world.world.CreateWith<engine::Button>("OK", object);
        panel = object->AddComponent<VTLStandaloneSaveFileTransfer>();
        panel->InfoMessage = info;
        panel->YESButton = yes;
        panel->BackButton = back;
        panel->OKButton = ok;
        world.world.Step();
    }

    // Looks at the flag of the button's own object. If two buttons shared an object their states
    // could not differ, and Layout could not tell "ack" from "confirm".
    bool Shown(engine::Button* button) const { return button->GetGameObject()->ActiveSelf(); }
    // "ack", "confirm" or "none", by the buttons shown.
    std::string Layout() const {
        if (Shown(ok) && !Shown(yes) && !Shown(back)) {
            return "ack";
        }
        if (!Shown(ok) && Shown(yes) && Shown(back)) {
            return "confirm";
        }
        // A combination that fits none of the three layouts, such as Yes without Back, gives
        // "mixed". No test expects that word, so a half-switched panel fails the comparison.
        return !Shown(ok) && !Shown(yes) && !Shown(back) ? "none" : "mixed";
    }

    // The folder is made outside the data folder, so SaveFolder does not list what a test puts in
    // it. The check is an EXPECT because a fatal ASSERT can be used only in a function that
    // returns void.
    std::string Folder(const std::string& name) const {
        const std::string path = FileSystem::Join(world.world.Folder(), name);
        EXPECT_TRUE(FileSystem::CreateFolder(path));
        return path;
    }
    void WriteFile(const std::string& folder, const std::string& name, const std::string& text) const {
        EXPECT_TRUE(FileSystem::WriteText(FileSystem::Join(folder, name), text));
    }
    // The conditional yields the chosen field itself, not a copy, so the assignment writes to the
    // panel. A number other than 1 or 2 selects episode 3's path.
    void SetSource(int episode, const std::string& folder) {
        (episode == 1   ? panel->_ep1StandaloneSavePath
         : episode == 2 ? panel->_ep2StandaloneSavePath
                        : panel->_ep3StandaloneSavePath) = folder;
    }
    // Opens the panel for the episode and confirms; the import's file work is done when this returns.
    void Import(int episode) {
        // Opening the panel has to come first, since that binds the Yes button to this episode. A
        // failed ASSERT leaves just this helper and the calling test runs on, so tests check the
        // outcome themselves.
        panel->InitializeImportPanel(episode);
        ASSERT_EQ(Layout(), "confirm") << info->text;
        ASSERT_TRUE(yes->Press());
    }
    // Every file of the data folder outside the transfer and load logs, with its text.
    std::map<std::string, std::string> SaveFolder() const {
        // The map is ordered by name, so comparing two snapshots does not depend on the order in
        // which the folder is listed. A failed comparison prints both names and texts.
        std::map<std::string, std::string> files;
        for (const auto& name : world.FilesBelow("")) {
            if (!name.starts_with("LegacyDebug")) {
                files[name] = world.Text(name);
            }
        }
        return files;
    }
    std::vector<std::string> TransferFolders() const {
        std::vector<std::string> folders;
        // With an error code the iterator does not throw on a missing folder but starts at its
        // end. Before the first transfer the result is therefore an empty list.
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(world.Data("LegacyDebug/Transfers"), ec)) {
            folders.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted. They hold a twelve-hour time,
        // hence name order is time order only within one half day: a stamp ending in 120000 sorts
        // after one ending in 010509, even when it means midnight. Tests that index the list keep
        // their times clear of that.
        std::sort(folders.begin(), folders.end());
        return folders;
    }
    std::string TransferLog(const std::string& folder) const {
        return world.Text("LegacyDebug/Transfers/" + folder + "/Log.txt");
    }

    // The pointers below only observe objects created in this world; the fixture deletes none of
    // them. They are null until the constructor body has run.
    LegacyTransferWorld world;
    engine::Text* info = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* back = nullptr;
    engine::Button* ok = nullptr;
    VTLStandaloneSaveFileTransfer* panel = nullptr;
};

TEST_F(TransferPanelTest, EachEpisodesFilesBecomeExactlyTheirExpectedTexts) {
    struct Case {
        int episode;
        const char* folder;
        // Listed in slot order: the first name also gives the episode's file prefix, and the last
        // one is the save that an added autosave is copied from.
        std::vector<std::string> files;
        // The autosave the import adds from the last listed file, when the folder has none.
        const char* autosave;
        const char* autosaveFrom;
    };
    const Case cases[] = {
        {1, "ep1", {"Vantrell_0.save", "Vantrell_1.save", "Vantrell_2.save"}, nullptr, nullptr},
        {2, "ep2", {"VantrellE2_1.save", "VantrellE2_2.save"}, "VantrellE2_0.save", "VantrellE2_2.save"},
        {3, "ep3", {"VTL_Episode_3_1.save"}, "VTL_Episode_3_0.save", "VTL_Episode_3_1.save"},
    };
    // The three imports run in one world with one data folder, so a later round starts with the
    // files of the earlier episodes still present.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        if (!RecordedSave(std::string(c.folder) + "/" + c.files[0])) {
            GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
        }
        SetSource(c.episode, RecordedFolder(c.folder));
        // Folder names hold the time to the second. The clock is moved between this press and the
        // frames that follow, because the line logged after the import would otherwise get the
        // same stamp and go into the same folder, and the folder count below would not hold.
        Import(c.episode);
        // The import's end comes in a later second than its start.
        world.SetTime(15, c.episode, 0);
        EXPECT_EQ(info->text, "Importing... ENG");
        EXPECT_EQ(Layout(), "none");
        std::map<std::string, std::string> expected;
        for (const auto& name : c.files) {
            // With true as its second argument RecordedSave gives the expected converted text,
            // without it the recorded source.
            expected[name] = *RecordedSave(std::string(c.folder) + "/" + name, true);
        }
        if (c.autosave != nullptr) {
            expected[c.autosave] = expected[c.autosaveFrom];
        }
        auto saves = SaveFolder();
        // Cuts the name after its last underscore: "Vantrell_0.save" gives "Vantrell_" and
        // "VTL_Episode_3_1.save" gives "VTL_Episode_3_". The underscore has to stay, since
        // "Vantrell" alone would also match the VantrellE2 files.
        const std::string identifier = c.files[0].substr(0, c.files[0].rfind('_') + 1);
        std::erase_if(saves, [&](const auto& file) { return !file.first.starts_with(identifier); });
        EXPECT_EQ(saves, expected);

        // The two runs straddle the delay: at 2.9 seconds the old message must still stand, at 3.1
        // seconds it must have changed.
        world.world.RunFor(2.9);
        EXPECT_EQ(info->text, "Importing... ENG") << "the success shows after three seconds of game time";
        world.world.RunFor(0.2);
        EXPECT_EQ(info->text, kDone);
        EXPECT_EQ(Layout(), "ack");
    }
    // Every import kept a folder of its own with the unchanged source files and a closed log: the first
    // its own, each later one the folder that the line after the import before it opened, with the
    // empty line that the import yields (as the last folder still holds it alone).
    const auto folders = TransferFolders();
    // Three imports leave four folders: one with the starting time, then those opened at 15:01,
    // 15:02 and 15:03, whose names end in 030100, 030200 and 030300.
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(world.FilesBelow("LegacyDebug/Transfers/" + folders[1]),
              (std::vector<std::string>{"Log.txt", "Standalone_Unchanged_VantrellE2_1.save",
                                        "Standalone_Unchanged_VantrellE2_2.save"}));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The header has no line break of its own, which is why the first logged line follows it
    // directly.
    EXPECT_EQ(TransferLog(folders[0]).rfind("transfer log file createdYieldingRoutine", 0), 0u);
    // Here an empty line came first, so the header stands alone on its line. No backup is listed
    // between STARTED and FINISHED, because the data folder held no episode 2 file when this
    // import began.
    EXPECT_EQ(TransferLog(folders[1]),
              "transfer log file created\n"
              "YieldingRoutine ImportFromEpisode STARTED\n"
              "Created legacy debug log txt file\n"
              "WriteBackupFiles STARTED\n"
              "WriteBackupFiles FINISHED\n"
              "WriteOriginalFilesForDebuggingPurposes START\n"
              "WriteOriginalFilesForDebuggingPurposes FINISHED\n"
              "DeleteCollectorsSaveFilesForEpisode FINISHED\n"
              "YieldingRoutine ImportFromEpisode FINISHED\n"
              "Marked file transfer finished\n");
    EXPECT_EQ(
        world.Text("LegacyDebug/Transfers/" + folders[2] + "/Standalone_Unchanged_VTL_Episode_3_1.save"),
        *RecordedSave("ep3/VTL_Episode_3_1.save"));
    EXPECT_EQ(TransferLog(folders[3]), "transfer log file created\n");
}

TEST_F(TransferPanelTest, ReplacedFilesOfTheEpisodeAreBackedUpAndOnlyThatEpisodesFilesChange) {
    if (!RecordedSave("ep2/VantrellE2_1.save")) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    // Two files of episode 2 that must go, and one each of two other episodes that must stay.
    // Their texts are plain words, so any of them left behind or copied is recognised at once.
    const std::string data = world.world.PersistentDataPath();
    WriteFile(data, "VantrellE2_0.save", "my autosave");
    WriteFile(data, "VantrellE2_5.save", "my slot five");
    WriteFile(data, "Vantrell_1.save", "episode one");
    WriteFile(data, "VTL_Episode_4_1.save", "episode four");
    // The separately sold episode 2's folder also holds another episode's file, which is not taken.
    const std::string source = Folder("ep2");
    for (const char* name : {"VantrellE2_1.save", "VantrellE2_2.save"}) {
        WriteFile(source, name, *RecordedSave(std::string("ep2/") + name));
    }
    WriteFile(source, "Vantrell_3.save", *RecordedSave("ep1/Vantrell_1.save"));
    SetSource(2, source);

    auto* saveList = world.world.CreateWith<LauncherLoadUIManager>("ContinueScreen");
    panel->LauncherLoadUIManager = saveList;
    ASSERT_EQ(saveList->SaveFiles<2>().size(), 1u) << "slot 5 is past the list";

    // Episode 2 files exist in the data folder, so the panel shows the warning about deletion
    // instead of the plain question that an empty slot list gets.
    panel->InitializeImportPanel(2);
    EXPECT_EQ(
        info->text,
        "WARNING ENG\nThis will delete all existing collectors edition episode ENG 2 save files and import "
        "standalone version save files for mentioned episode. Do you want to proceed? ENG");
    ASSERT_TRUE(yes->Press());
    world.world.RunFor(3.1);
    EXPECT_EQ(info->text, kDone);
    EXPECT_EQ(saveList->SaveFiles<2>().size(), 3u) << "the launcher's continue list was refreshed";

    // The source folder has no autosave, so slot 0 is made from its last file, slot 2, and both
    // hold the same text.
    const auto expected2 = *RecordedSave("ep2/VantrellE2_2.save", true);
    // Comparing the whole folder also proves absences: slot 5 is gone although the import brings
    // no new slot 5, and the stray Vantrell_3.save was not copied.
    EXPECT_EQ(SaveFolder(), (std::map<std::string, std::string>{
                                {"VTL_Episode_4_1.save", "episode four"},
                                {"VantrellE2_0.save", expected2},
                                {"VantrellE2_1.save", *RecordedSave("ep2/VantrellE2_1.save", true)},
                                {"VantrellE2_2.save", expected2},
                                {"Vantrell_1.save", "episode one"},
                            }));
    const auto folders = TransferFolders();
    // No SetTime call moves the clock in this test, so the line logged after the finished transfer
    // has the same stamp and no second folder appears.
    ASSERT_EQ(folders.size(), 1u);
    const std::string transfer = "LegacyDebug/Transfers/" + folders[0] + "/";
    // Backups keep the player's file names, while copies of the source get the prefix
    // Standalone_Unchanged_. That lets both versions of one slot lie in the same folder.
    EXPECT_EQ(world.Text(transfer + "VantrellE2_0.save"), "my autosave");
    EXPECT_EQ(world.Text(transfer + "VantrellE2_5.save"), "my slot five");
    EXPECT_FALSE(FileSystem::Exists(world.Data(transfer + "Standalone_Unchanged_Vantrell_3.save")));
    const std::string log = TransferLog(folders[0]);
    EXPECT_NE(log.find("Written backup file: " + world.Data(transfer + "VantrellE2_0.save") + "\n"),
              std::string::npos)
        << log;
}

TEST_F(TransferPanelTest, AFailedImportLeavesThePlayersSavesWhereTheyWere) {
    const auto recorded = RecordedSave("ep2/VantrellE2_1.save");
    if (!recorded) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    // The main stream cut off inside its records, still valid Base64.
    const std::string body = recorded->substr(6);
    // The six characters of "Binary" were cut off above. What stands before "||" is decoded,
    // halved as bytes and encoded again, so the Base64 layer accepts it and the failure has to
    // come from reading the records. The part from "||" on is put back unchanged.
    const auto main = *serialization::Base64::Decode(body.substr(0, body.find("||")));
    const std::string truncated = "Binary" +
                                  serialization::Base64::Encode(std::vector<std::uint8_t>(
                                      main.begin(), main.begin() + main.size() / 2)) +
                                  body.substr(body.find("||"));
    struct Case {
        const char* label;
        std::string badText;  // written as VantrellE2_2.save beside a good VantrellE2_1.save
        std::optional<engine::FileSystem::WriteFault> fault;
        const char* reason;
    };
    // The cases fail at successive stages: writing, finding the separator, decoding and reading
    // records. The "unreadable" text contains "||" for that reason, as it would otherwise stop at
    // the separator check like the case before it. Its length is given explicitly as 12
    // characters: eight, the two bars and two more.
    const Case cases[] = {
        // Converted texts are longer than the sources: the disk fills while the new files are written.
        {"full disk", *RecordedSave("ep2/VantrellE2_2.save"), engine::FileSystem::WriteFault{2500},
         "cannot write"},
        {"no separator", "BinaryAAEAAAD/////AQAAAAAAAAAM", std::nullopt,
         "VantrellE2_2.save: the save text has no"},
        {"unreadable", std::string("\x89PNG\r\n\x1a\n||\x01\x02", 12), std::nullopt,
         "VantrellE2_2.save: the save text is not valid Base64"},
        {"truncated stream", truncated, std::nullopt, "VantrellE2_2.save: "},
    };
    const std::string data = world.world.PersistentDataPath();
    // Counts the attempts from 1 to 4 and serves as the minute of the clock too. With a new stamp
    // in each round, staying in one folder can only mean that the failed transfer is still open.
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        world.SetTime(16, ++minute, 0);
        WriteFile(data, "VantrellE2_0.save", "my autosave");
        WriteFile(data, "VantrellE2_1.save", "my slot one");
        const std::string source = Folder(std::string("source ") + c.label);
        // The good file comes first and would convert by itself. An import that installed files
        // one at a time would replace slot 1 before it met the bad slot 2, and the comparison with
        // the snapshot would show it.
        WriteFile(source, "VantrellE2_1.save", *recorded);
        WriteFile(source, "VantrellE2_2.save", c.badText);
        SetSource(2, source);
        // Taken after this round's files are written and before the panel is opened, so a
        // difference can come only from the import.
        const auto before = SaveFolder();

        engine::LogCapture log;
        panel->InitializeImportPanel(2);
        // The fault is set after the test's own files are written and cleared before the next
        // round writes again, because it acts on FileSystem as a whole and not on the panel alone.
        engine::FileSystem::SetWriteFaultForTesting(c.fault);
        ASSERT_TRUE(yes->Press());
        world.world.Step(2);
        engine::FileSystem::SetWriteFaultForTesting(std::nullopt);

        EXPECT_EQ(SaveFolder(), before);
        EXPECT_EQ(info->text, kFailed);
        EXPECT_EQ(Layout(), "ack");
        EXPECT_TRUE(log.Contains(kFailed));
        // Runs past the three seconds after which a success would be shown, to catch a message
        // still pending from the failed attempt.
        world.world.RunFor(3.5);
        EXPECT_EQ(info->text, kFailed) << "no success after a failure";
        // A failed transfer stays open: the later attempts go on in its folder and log, each one's
        // backups under the next free names.
        const auto folders = TransferFolders();
        ASSERT_EQ(folders.size(), 1u);
        const std::string text = TransferLog(folders.back());
        // Attempt 1 backs up to "VantrellE2_1.save", attempt 2 to "VantrellE2_1.save.1" and
        // attempt 4 to "VantrellE2_1.save.3".
        const std::string backup =
            "VantrellE2_1.save" + (minute == 1 ? "" : "." + std::to_string(minute - 1));
        // The log grows over the attempts, so the searches below start at this attempt's own
        // backup line. Searching from the beginning would let an earlier attempt's error satisfy
        // them.
        const std::size_t attempt = text.find(
            "Written backup file: " + world.Data("LegacyDebug/Transfers/" + folders[0] + "/" + backup));
        ASSERT_NE(attempt, std::string::npos) << text;
        EXPECT_NE(text.find("\n[!!!! ERROR !!!!] EXCEPTION: ", attempt), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason, attempt), std::string::npos) << text;
        EXPECT_EQ(world.Text("LegacyDebug/Transfers/" + folders[0] + "/" + backup), "my slot one");
    }

    // A retry with a good folder goes on in that transfer and goes through; the line after it opens the
    // next folder.
    world.SetTime(17, 0, 0);
    // This source holds slot 1 alone. Slot 2 must therefore be absent afterwards, which also shows
    // that nothing from the failed attempts was picked up later.
    const std::string good = Folder("good");
    WriteFile(good, "VantrellE2_1.save", *recorded);
    SetSource(2, good);
    Import(2);
    world.world.RunFor(3.1);
    EXPECT_EQ(info->text, kDone);
    EXPECT_EQ(world.Text("VantrellE2_1.save"), *RecordedSave("ep2/VantrellE2_1.save", true));
    EXPECT_FALSE(FileSystem::Exists(world.Data("VantrellE2_2.save")));
    const auto folders = TransferFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_TRUE(
        TransferLog(folders[0]).ends_with("ImportFromEpisode FINISHED\nMarked file transfer finished\n"));
    // The fifth backup of this slot: the four failed attempts took the plain name and the endings
    // .1 to .3. Its text is still the player's, as no failure had replaced the file.
    EXPECT_EQ(world.Text("LegacyDebug/Transfers/" + folders[0] + "/VantrellE2_1.save.4"), "my slot one");
}

TEST_F(TransferPanelTest, TheMessageTellsWhatAnImportWouldDo) {
    // For episode 3 this folder counts as having no saves: one file belongs to another episode and
    // the other is not a save.
    const std::string empty = Folder("empty");
    WriteFile(empty, "VantrellE2_1.save", "another episode's file");
    WriteFile(empty, "notes.txt", "no save");
    const std::string one = Folder("one");
    WriteFile(one, "Vantrell_1.save", "x");

    struct Case {
        int episode;
        std::string folder;
        const char* message;
        const char* layout;
    };
    // The order matters for the last entry: the checks after the loop compare with cases[3], the
    // message still standing on the panel. That case gets the plain question because the data
    // folder has no episode 1 files to delete.
    const Case cases[] = {
        {1, "",
         "Save folder for episode ENG 1 does not exist. You probably do not have this standalone episode "
         "installed on this machine. ENG",
         "ack"},
        {2, FileSystem::Join(empty, "missing"),
         "Save folder for episode ENG 2 does not exist. You probably do not "
         "have this standalone episode installed on this machine. ENG",
         "ack"},
        {3, empty, "There are no standalone episode ENG 3 files in your save folder ENG", "ack"},
        {1, one, "This will import save files from standalone episode ENG 1 .Do you want to proceed? ENG",
         "confirm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SetSource(c.episode, c.folder);
        panel->InitializeImportPanel(c.episode);
        EXPECT_EQ(info->text, c.message);
        EXPECT_EQ(Layout(), c.layout);
        // The number is stored even when the panel offers no import, and below also for episode 4,
        // for which nothing else changes.
        EXPECT_EQ(panel->_episodeID, c.episode);
    }
    // Another episode number leaves message and buttons as they were, and the confirm button unbound.
    panel->InitializeImportPanel(4);
    EXPECT_EQ(panel->_episodeID, 4);
    EXPECT_EQ(info->text, cases[3].message);
    EXPECT_EQ(Layout(), "confirm");
    // The button can still be pressed, but no import is bound to it: the message stays and no log
    // appears. The empty log folder also shows that opening the panel five times wrote nothing
    // there.
    ASSERT_TRUE(yes->Press());
    EXPECT_EQ(info->text, cases[3].message);
    EXPECT_TRUE(world.FilesBelow("LegacyDebug").empty());

    panel->GetDynamicLocalisation(3);
    EXPECT_EQ(panel->_importingSucessMsg, "IMPORT SUCESSFULL! ITA");
    EXPECT_EQ(panel->_warningMsg_part1,
              "WARNING ITA\nThis will delete all existing collectors edition episode ITA");
}

TEST_F(TransferPanelTest, OnlyPlainNamesOfTheEpisodeAreTakenAndConvertedFilesConvertAgainTheSame) {
    const auto converted = RecordedSave("ep2/VantrellE2_1.save", true);
    if (!converted) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    const std::string source = Folder("again");
    // The source text has already been converted once and carries the marker. Converting it again
    // must give the same text, not one with a second marker. The other name fits the episode's
    // prefix but contains "..".
    WriteFile(source, "VantrellE2_1.save", *converted);
    WriteFile(source, "VantrellE2_..7.save", *converted);
    SetSource(2, source);
    Import(2);
    EXPECT_EQ(world.Text("VantrellE2_1.save"), *converted) << "the marker is stripped before decoding";
    EXPECT_EQ(world.Text("VantrellE2_0.save"), *converted);
    EXPECT_FALSE(FileSystem::Exists(world.Data("VantrellE2_..7.save")));
    const auto folders = TransferFolders();
    ASSERT_EQ(folders.size(), 1u);
    // The refused name is logged as an error, yet the import goes on with the remaining file.
    EXPECT_NE(
        TransferLog(folders[0]).find("[!!!! ERROR !!!!] Refused save file name \"VantrellE2_..7.save\""),
        std::string::npos);

    EXPECT_TRUE(VTLLegacyLoadDiagnostics::IsPlainFileName("Vantrell_1.save"));
    // Refused are the empty name, both kinds of slash, and two dots in a row wherever they stand,
    // even inside "x..save", which could not leave the folder.
    for (const char* name : {"", "../Vantrell_1.save", "a/b.save", "a\\b.save", "..", "x..save"}) {
        EXPECT_FALSE(VTLLegacyLoadDiagnostics::IsPlainFileName(name)) << name;
    }
    EXPECT_FALSE(VTLLegacyLoadDiagnostics::WriteBackupFiles({"../prefs.json"}));
}

// A backslash is a character of a name on this system: the name is refused whole, never taken for the
// name after it.
TEST_F(TransferPanelTest, ANameWithABackslashIsNotReadAsTheNameAfterIt) {
    const auto save = RecordedSave("ep2/VantrellE2_1.save");
    if (!save) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    const std::string source = Folder("backslash");
    // The doubled backslash in the literal is one character, so this creates a single file whose
    // name begins with two dots and a backslash.
    WriteFile(source, "..\\VantrellE2_1.save", "not a save");
    WriteFile(source, "VantrellE2_2.save", *save);
    // Listing returns names whole and unfiltered; the refusal comes later, in the import. If the
    // part before the backslash were dropped here, the import would see an acceptable slot 1 name.
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::GetSaveFileNamesInFolder(source),
              (std::vector<std::string>{"..\\VantrellE2_1.save", "VantrellE2_2.save"}));
    SetSource(2, source);
    Import(2);
    EXPECT_FALSE(FileSystem::Exists(world.Data("VantrellE2_1.save")));
    EXPECT_TRUE(FileSystem::Exists(world.Data("VantrellE2_2.save")));
    const auto folders = TransferFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_NE(TransferLog(folders[0]).find("Refused save file name \"..\\VantrellE2_1.save\""),
              std::string::npos);
}

TEST_F(TransferPanelTest, FileListsAndTheConvertedFileTest) {
    const std::string folder = Folder("lists");
    for (const char* name : {"b.save", "a.savex", "c.txt", "Vantrell_0.save.bak"}) {
        WriteFile(folder, name, "x");
    }
    // A name is listed when it contains ".save" anywhere, so "a.savex" and the .bak file count and
    // "c.txt" does not. The order is by character code, which puts capitals before small letters.
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::GetSaveFileNamesInFolder(folder),
              (std::vector<std::string>{"Vantrell_0.save.bak", "a.savex", "b.save"}));
    // Slot 10 also ends in "0.save"; the underscore before the zero is what makes a name an
    // autosave's.
    EXPECT_TRUE(VTLStandaloneSaveFileTransfer::DoAutosaveFileExists({"x", "VantrellE2_0.save"}));
    EXPECT_FALSE(VTLStandaloneSaveFileTransfer::DoAutosaveFileExists({"VantrellE2_10.save"}));

    // The skip stands this late so that the checks above, which need no recordings, run in any
    // case.
    if (!RecordedSave("ep1/Vantrell_1.save")) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    EXPECT_FALSE(
        VTLStandaloneSaveFileTransfer::IsCollectorsSaveFile(RecordedFolder("ep1") + "/Vantrell_1.save"));
    EXPECT_TRUE(VTLStandaloneSaveFileTransfer::IsCollectorsSaveFile(RecordedFolder("ep1") +
                                                                    "/expected/Vantrell_1.save"));
    // The text "x" is no save of either kind, and that is reported by an exception instead of the
    // answer false.
    EXPECT_THROW(VTLStandaloneSaveFileTransfer::IsCollectorsSaveFile(FileSystem::Join(folder, "b.save")),
                 std::runtime_error);
}

TEST_F(TransferPanelTest, TheDesktopRepairMovesThisEditionsFilesHomeAndRenumbersEpisodeOne) {
    const auto source1 = RecordedSave("ep1/Vantrell_1.save");
    const auto converted1 = RecordedSave("ep1/Vantrell_1.save", true);
    if (!source1 || !converted1) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    const std::string standalone = Folder("standalone ep1");
    // Three kinds of file: one that belongs to this edition by its episode 2 name, one by its
    // converted content, and an unconverted one that is the standalone game's own. The repair has
    // to tell the last two apart by content, since their names have the same form.
    WriteFile(standalone, "VantrellE2_3.save", "episode two of this edition");
    WriteFile(standalone, "Vantrell_2.save", *converted1);
    WriteFile(standalone, "Vantrell_5.save", *source1);
    const std::string data = world.world.PersistentDataPath();
    WriteFile(data, "Vantrell_3.save", "three");
    panel->_ep1StandaloneSavePath = standalone;
    // Checked before the run as well, so that the marker found afterwards is known to have been
    // set by this repair.
    EXPECT_FALSE(panel->GetMACFixMarkerFromPrefs());

    panel->TryFixOldMACSaveFiles();

    EXPECT_TRUE(panel->GetMACFixMarkerFromPrefs());
    EXPECT_EQ(SaveLoadUtility::GetInt("IsMacSaveFileFixDone", 0), 1);
    // The standalone folder keeps its own file, renumbered from slot 0 on.
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::GetSaveFileNamesInFolder(standalone),
              (std::vector<std::string>{"Vantrell_0.save", "Vantrell_1.save"}));
    EXPECT_EQ(*FileSystem::ReadText(FileSystem::Join(standalone, "Vantrell_1.save")), *source1);
    // This edition's folder: the moved files, an autosave made from the last one, no gaps.
    EXPECT_EQ(SaveFolder(), (std::map<std::string, std::string>{
                                {"VantrellE2_3.save", "episode two of this edition"},
                                {"Vantrell_0.save", "three"},
                                {"Vantrell_1.save", *converted1},
                                {"Vantrell_2.save", "three"},
                            }));
    // With slot 2 moved in beside slot 3, closing the gap turns 2 into 1 and 3 into 2, and slot 0
    // is then a copy of the last. The log names the first of these steps.
    const auto folders = TransferFolders();
    ASSERT_EQ(folders.size(), 1u);
    const std::string log = TransferLog(folders[0]);
    EXPECT_EQ(log.rfind("transfer log file created=================[ THIS IS MAC FIX TRANSFER LOG FILE] "
                        "==================\n_ep1StandaloneSavePath: " +
                            standalone + "\n",
                        0),
              0u)
        << log;
    EXPECT_NE(log.find("Collectors ep1 save file index after fix copy is beeing changed from: 2 TO 1\n"),
              std::string::npos);
    EXPECT_TRUE(log.ends_with("AdjustCollectorsEp1SaveFilesMACFix FINISH\nMarked file transfer finished\n"))
        << log;
}

// An import killed between staging its converted files and moving them leaves them in its transfer folder;
// the next launcher's panel removes them and nothing else there.
TEST(TransferPanelStart, RemovesTheFilesThatAnUnfinishedImportStaged) {
    // This test does without the fixture, whose constructor already creates a panel: the staged
    // files must lie there before the panel exists.
    LegacyTransferWorld world;
    const std::string folder = world.Data("LegacyDebug/Transfers/Transfer_01012024120000");
    ASSERT_TRUE(FileSystem::CreateFolder(folder));
    for (const char* name : {"Converted_VantrellE2_1.save", "Converted_VantrellE2_0.save",
                             "VantrellE2_1.save", "Standalone_Unchanged_VantrellE2_1.save", "Log.txt"}) {
        ASSERT_TRUE(FileSystem::WriteText(FileSystem::Join(folder, name), "x"));
    }
    // The capture begins before the panel is created, because the clean-up happens during
    // creation; no frame is stepped here.
    engine::LogCapture log;
    world.world.CreateWith<VTLStandaloneSaveFileTransfer>("Transfer");
    EXPECT_EQ(
        world.FilesBelow("LegacyDebug/Transfers/Transfer_01012024120000"),
        (std::vector<std::string>{"Log.txt", "Standalone_Unchanged_VantrellE2_1.save", "VantrellE2_1.save"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "Removed " + FileSystem::Join(folder, "Converted_VantrellE2_1.save") +
                            ", staged by an import that did not finish"));
}

}  // namespace
}  // namespace VTL_123
