/*
 * Plays the launcher's import panel through timed input scripts and compares what the run leaves
 * on disk and in its logs with recorded texts. A test first seeds the data folder if it needs
 * existing saves, then starts the runner through `RunScript`, and reads the results once the run
 * has ended. The recorded folder holds the raw source saves, and its `expected` subfolder holds
 * the same saves as they should look after conversion. The three tests cover an import into an
 * empty data folder, two imports in a row, and an import that must fail without touching the
 * saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

namespace fs = std::filesystem;
using vantrell::acceptance::RunnerTest;

// Ends in a slash, so the scripts append a control's name directly, as in `kPanel + "Yes"`.
constexpr const char* kPanel = "Launcher/LauncherManager/Canvas/LegacyTransfer/TransferPanel/";

// The launcher's transfer panel, driven as a player drives it, with the separately sold episode 2's save
// folder given to the runner.
class LegacyTransferTest : public RunnerTest {
protected:
    // The base fixture is set up before the check, so a skipped test still has a complete fixture
    // to tear down. A skip raised here keeps the test body from running, so a machine without the
    // recorded saves reports skipped tests instead of failed comparisons.
    void SetUp() override {
        RunnerTest::SetUp();
        if (!fs::is_directory(Recorded(""))) {
            GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
        }
    }

    // An empty name gives the recorded folder itself, which is how `SetUp` tests for it and how
    // the tests pass it as the import source.
    static std::string Recorded(const std::string& file) {
        return (fs::path(VANTRELL_TESTDATA_DIR) / "legacy_saves" / "ep2" / file).string();
    }
    // A file that cannot be opened gives an empty text and no error.
    std::string ReadRecorded(const std::string& file) const {
        std::ifstream in(Recorded(file));
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    // Returns the runner's exit status. The results lie in the test's folder afterwards, so
    // callers assert on the status before they read any of them.
    int RunScript(const std::string& script, const std::string& source) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") +
                   "' --legacy-saves-ep2 '" + source + "'");
    }
    // The files of a folder below the test's folder, relative paths to texts; LegacyDebug left out.
    std::map<std::string, std::string> Saves(const std::string& folder) const {
        // The keys are relative to the folder given, not to the test's folder, so two data folders
        // with different names compare equal when they hold the same files with the same texts.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Path(folder))) {
            const std::string relative = fs::relative(entry.path(), Path(folder)).string();
            if (entry.is_regular_file() && !relative.starts_with("LegacyDebug")) {
                files[relative] = Read(folder + "/" + relative);
            }
        }
        return files;
    }
    // The text of every transfer's log.
    std::vector<std::string> TransferLogs() const {
        std::vector<std::string> logs;
        // The directory is visited in no particular order, so callers must not take the first text
        // for the earlier transfer. `Read` takes paths below the test's folder, hence the
        // conversion through `fs::relative`.
        for (const auto& entry : fs::directory_iterator(Path("data/LegacyDebug/Transfers"))) {
            logs.push_back(Read(fs::relative(entry.path() / "Log.txt", Path("")).string()));
        }
        return logs;
    }
    // Gives the path relative to the test's folder, ready for `Read`. The entry may be a folder
    // too, as it is for the transfers. The count is checked with EXPECT because ASSERT cannot be
    // used in a function that returns a value; with no entry the result is empty.
    std::string OnlyFileIn(const std::string& folder) const {
        std::string found;
        int count = 0;
        for (const auto& entry : fs::directory_iterator(Path(folder))) {
            found = fs::relative(entry.path(), Path("")).string();
            ++count;
        }
        EXPECT_EQ(count, 1) << folder;
        return found;
    }
};

TEST_F(LegacyTransferTest,
       ImportedEpisodeTwoSavesAreTheExpectedTextsAndSlotOneContinuesIntoTheConvertedScene) {
    // The data folder has no episode 2 saves yet, so the panel asks its plain question and not the
    // deletion warning that the corrupt file test sees. The checks at 6.6 look at the panel while
    // the import is still going on, when the Yes button must be gone.
    const std::string script = std::string() +
                               " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/TransferEp2\n"
                               " 6.2  expect " +
                               kPanel +
                               "Message text \"This will import save files from standalone episode ENG 2 "
                               ".Do you want to proceed? ENG\"\n"
                               " 6.5  button " +
                               kPanel +
                               "Yes\n"
                               " 6.6  expect " +
                               kPanel +
                               "Message text \"Importing... ENG\"\n"
                               " 6.6  expect " +
                               kPanel +
                               "Yes active false\n"
                               "10.0  expect " +
                               kPanel +
                               "Message text \"IMPORT SUCESSFULL! ENG\"\n"
                               "10.2  button " +
                               kPanel +
                               "OK\n"
                               "10.5  button Launcher/LauncherManager/Canvas/MainMenu/ContinueEp2\n"
                               "11.0  button Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot1\n"
                               "16.0  expect [Ep02] Lighthouse/Canvas/Title text \"Episode 2 - Lighthouse\"\n"
                               "17.0  quit\n";
    ASSERT_EQ(RunScript(script, Recorded("")), 0) << Read("stderr.txt") << Read("log.txt");

    EXPECT_EQ(Read("data/VantrellE2_1.save"), ReadRecorded("expected/VantrellE2_1.save"));
    EXPECT_EQ(Read("data/VantrellE2_2.save"), ReadRecorded("expected/VantrellE2_2.save"));
    EXPECT_EQ(Read("data/VantrellE2_0.save"), ReadRecorded("expected/VantrellE2_2.save"))
        << "the folder had no autosave: the last file is copied to slot 0";

    // Slot 1 was saved in the separately sold episode's scene 1, which is this edition's scene 48.
    const std::string log = Read("log.txt");
    // The click's position is the starting point of the next search, so a scene load logged before
    // the click cannot satisfy it.
    const auto clicked = log.find("clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot1");
    ASSERT_NE(clicked, std::string::npos) << log;
    EXPECT_NE(log.find("Scene \"[Ep02] Lighthouse\" loaded", clicked), std::string::npos) << log;
    const std::string loadLog = Read(OnlyFileIn("data/LegacyDebug/Loads"));
    EXPECT_NE(loadLog.find("Mapping scene for EP2: sceneID: 1 sceneName: Ep2_Scene1 INTO CE sceneID: 48 CE "
                           "SceneName: [Ep02] Lighthouse\n"),
              std::string::npos)
        << loadLog;
    EXPECT_TRUE(loadLog.ends_with("Marked load proces finished\n")) << loadLog;
    // The import closed its transfer, and the empty line it yields opened the next: in a folder of its own,
    // or in the same one when the wall clock's second had not turned.
    const std::vector<std::string> logs = TransferLogs();
    // Openings are counted by occurrence over all logs and not by file, so the total is 2 in both
    // layouts: one log with two opening lines, or two logs with one each.
    std::size_t closed = 0;
    std::size_t opened = 0;
    for (const std::string& text : logs) {
        // The comparison adds 1 or 0, so a log counts at most once however many closing lines it
        // holds.
        closed +=
            text.find("ImportFromEpisode FINISHED\nMarked file transfer finished\n") != std::string::npos;
        for (std::size_t at = text.find("transfer log file created"); at != std::string::npos;
             at = text.find("transfer log file created", at + 1)) {
            ++opened;
        }
    }
    EXPECT_EQ(closed, 1u);
    EXPECT_EQ(opened, 2u);
    // With one log, the new opening line must directly follow the closing one. With more, one log
    // must consist of the opening line and nothing else.
    EXPECT_TRUE(logs.size() == 1
                    ? logs[0].ends_with("Marked file transfer finished\ntransfer log file created\n")
                    : std::find(logs.begin(), logs.end(), "transfer log file created\n") != logs.end());
}

// Two imports in one run come within the same second of the wall clock, as runs on the virtual clock do:
// the second goes on in the folder that the first one's closing line opened, or shares its stamp.
TEST_F(LegacyTransferTest, TwoImportsOfTheSameEpisodeInOneRunBothSucceedAndKeepWholeLogsAndBackups) {
    // The seeded autosave has slot 1's text on purpose: the import puts slot 2's text into slot 0,
    // so the backups of the two imports can be told apart by content.
    Write("data/VantrellE2_0.save", ReadRecorded("expected/VantrellE2_1.save"));
    const std::string open = "button Launcher/LauncherManager/Canvas/MainMenu/TransferEp2\n";
    const std::string done = "expect " + std::string(kPanel) + "Message text \"IMPORT SUCESSFULL! ENG\"\n";
    // The second import starts at 10.5, after the first has reported success at 10.0 and its panel
    // was closed at 10.2.
    const std::string script = " 6.0  " + open + " 6.5  button " + kPanel + "Yes\n" + "10.0  " + done +
                               "10.2  button " + kPanel + "OK\n" + "10.5  " + open + "11.0  button " +
                               kPanel + "Yes\n" + "15.0  " + done + "15.2  button " + kPanel + "OK\n" +
                               "15.5  quit\n";
    ASSERT_EQ(RunScript(script, Recorded("")), 0) << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(Read("log.txt").find("Import failed"), std::string::npos);

    const std::string expected1 = ReadRecorded("expected/VantrellE2_1.save");
    const std::string expected2 = ReadRecorded("expected/VantrellE2_2.save");
    auto saves = Saves("data");
    // The preferences file is written by the run but is no save. Without it, the folder must hold
    // exactly the three imported slots.
    saves.erase("prefs.json");
    EXPECT_TRUE(saves == (std::map<std::string, std::string>{{"VantrellE2_0.save", expected2},
                                                             {"VantrellE2_1.save", expected1},
                                                             {"VantrellE2_2.save", expected2}}));

    // Every copy of both transfers is there, whatever the folders they went to.
    std::multimap<std::string, std::string> copies;  // the name without a free-name number, its text
    for (const auto& entry : fs::recursive_directory_iterator(Path("data/LegacyDebug/Transfers"))) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "Log.txt") {
            // Cuts off whatever follows the extension, so copies renamed to avoid a clash fall
            // under one key. In `VantrellE2_1.save` the extension starts at 12, and 12 + 5 = 17
            // keeps the whole name.
            copies.emplace(name.substr(0, name.find(".save") + 5),
                           Read(fs::relative(entry.path(), Path("")).string()));
        }
    }
    // A multiset ignores the order in which the folders were visited but still counts copies, so a
    // lost or doubled backup shows.
    const auto textsOf = [&copies](const std::string& name) {
        std::multiset<std::string> texts;
        for (auto [at, end] = copies.equal_range(name); at != end; ++at) {
            texts.insert(at->second);
        }
        return texts;
    };
    // (Compared as booleans: a failure would print whole save files.)
    EXPECT_TRUE(textsOf("VantrellE2_0.save") == (std::multiset<std::string>{expected1, expected2}))
        << "the first import's backup of the seeded autosave, the second's of the imported one";
    // Slots 1 and 2 did not exist before the first import, so they have one backup each, made by
    // the second import.
    EXPECT_TRUE(textsOf("VantrellE2_1.save") == (std::multiset<std::string>{expected1}));
    EXPECT_TRUE(textsOf("VantrellE2_2.save") == (std::multiset<std::string>{expected2}));
    const std::string source1 = ReadRecorded("VantrellE2_1.save");
    EXPECT_TRUE(textsOf("Standalone_Unchanged_VantrellE2_1.save") ==
                (std::multiset<std::string>{source1, source1}));

    // Both transfers' logs are whole: each step of each import, in order, and no error. The second import
    // went on in the folder, and so the log, that the first one's closing line opened.
    std::string logs;
    // A log that holds just an opening line belongs to no import and is left out.
    for (const std::string& text : TransferLogs()) {
        logs += text.find("ImportFromEpisode STARTED") != std::string::npos ? text : std::string();
    }
    EXPECT_EQ(logs.find("ERROR"), std::string::npos) << logs;
    // The position is carried from one transfer to the next and never reset, so the second round
    // has to find its lines after the first round's closing line.
    std::size_t at = 0;
    for (int transfer = 0; transfer < 2; ++transfer) {
        for (const char* line :
             {"YieldingRoutine ImportFromEpisode STARTED\n", "Created legacy debug log txt file\n",
              "WriteBackupFiles STARTED\n", "Written backup file: ", "WriteBackupFiles FINISHED\n",
              "WriteOriginalFilesForDebuggingPurposes START\n",
              "WriteOriginalFilesForDebuggingPurposes FINISHED\n",
              "DeleteCollectorsSaveFilesForEpisode FINISHED\n",
              "YieldingRoutine ImportFromEpisode FINISHED\nMarked file transfer finished\n"}) {
            const std::size_t found = logs.find(line, at);
            ASSERT_NE(found, std::string::npos) << "transfer " << transfer << ": " << line << "\n" << logs;
            at = found;
        }
    }
}

TEST_F(LegacyTransferTest, AFolderWithOneCorruptFileChangesNothingButTheTransferLogs) {
    Write("source/VantrellE2_1.save", ReadRecorded("VantrellE2_1.save"));
    const std::string good = ReadRecorded("VantrellE2_2.save");
    // Keeps the first half, inserts two bars and drops 40 characters: a text of 1000 becomes 500 +
    // 2 + 460 = 962. The recorded file must have at least 79 characters, or the second `substr`
    // starts past the end and throws.
    Write("source/VantrellE2_2.save",
          good.substr(0, good.size() / 2) + "||" + good.substr(good.size() / 2 + 40));
    // Slot 3 has no counterpart in the source folder, so its loss would reveal that the import had
    // deleted saves before it failed.
    const auto seed = [this] {
        Write("data/VantrellE2_0.save", ReadRecorded("expected/VantrellE2_1.save"));
        Write("data/VantrellE2_3.save", ReadRecorded("expected/VantrellE2_2.save"));
    };
    const std::string open = " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/TransferEp2\n";

    // The same run without the import, for what a run leaves by itself.
    seed();
    ASSERT_EQ(RunScript(open + " 6.5  button " + kPanel + "Back\n 8.0  quit\n", Path("source")), 0)
        << Read("stderr.txt");
    // Moving the folder away keeps the first run's result for the comparison and lets the second
    // run start from nothing but the seed.
    fs::rename(Path("data"), Path("without import"));

    seed();
    const std::string script =
        open + " 6.2  expect " + kPanel + "Message text \"WARNING ENG\\nThis will delete " +
        "all existing collectors edition episode ENG 2 save files and import standalone " +
        "version save files for mentioned episode. Do you want to proceed? ENG\"\n" + " 6.5  button " +
        kPanel + "Yes\n" + " 6.8  expect " + kPanel +
        "Message text \"Import failed, please contact the developer! ENG\"\n" + " 6.8  expect " + kPanel +
        "OK active true\n" + " 7.0  button " + kPanel + "OK\n 8.0  quit\n";
    ASSERT_EQ(RunScript(script, Path("source")), 0) << Read("stderr.txt") << Read("log.txt");

    // The preferences file is part of this comparison, so the failed import must leave that
    // unchanged as well.
    EXPECT_EQ(Saves("data"), Saves("without import"));
    EXPECT_FALSE(fs::exists(Path("data/LegacyDebug/Loads")) && !fs::is_empty(Path("data/LegacyDebug/Loads")));
    // A failed import leaves a single transfer folder, and the path returned is that folder, not
    // its log.
    const std::string transfer = OnlyFileIn("data/LegacyDebug/Transfers");
    const std::string transferLog = Read(transfer + "/Log.txt");
    EXPECT_NE(transferLog.find("\n[!!!! ERROR !!!!] EXCEPTION: VantrellE2_2.save: "), std::string::npos)
        << transferLog;
    EXPECT_NE(Read("log.txt").find("Error: Import failed, please contact the developer! ENG"),
              std::string::npos);
}

}  // namespace
