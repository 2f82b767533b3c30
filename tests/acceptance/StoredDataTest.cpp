// What the game stores and reads, tried as a hostile tester would: a stored text that does not parse is kept
// aside before anything writes over it, a stored value cannot freeze the game, failed saves are shown and
// counted, inputs are bounded as their formats are, and the start touches only the game's own files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"
#include "adventure/Episode02.h"
#include "engine/testing/ZipForgery.h"

namespace {

namespace fs = std::filesystem;
using vantrell::acceptance::RunnerTest;

constexpr const char* kKeyStoreKey = "SAVE_LOAD_UTILITY_SAVE_KEY";
using vantrell::acceptance::kMainMenu;
constexpr const char* kBox = "KeptAcrossLoads/MessageDisplay/Box/";

class StoredDataTest : public RunnerTest {
protected:
    int RunScript(const std::string& script, const std::string& extra = "", int limitSeconds = 60) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "' " + extra,
                   limitSeconds);
    }

    // A run whose arguments are given whole (no --log of the fixture's), standard error in stderr.txt.
    int RunBare(const std::string& arguments) const {
        const std::string command =
            "'" + std::string(VANTRELL_EXE) + "' " + arguments + " 2>'" + Path("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    struct Measured {
        int status = -1;
        long maxResidentKiB = 0;
    };
    // Runs vantrell with these arguments and the test's data folder, standard error to stderr.txt, and reads
    // the child's largest resident size; a run still going after 60 seconds is killed.
    Measured RunMeasured(std::vector<std::string> arguments) const {
        const pid_t child = Start(std::move(arguments), Path("stderr.txt"));
        Measured measured;
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        rusage usage{};
        while (::wait4(child, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                ::kill(child, SIGKILL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        measured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        measured.maxResidentKiB = usage.ru_maxrss;
        return measured;
    }

    void WriteKeyStoreText(const std::string& record) {
        nlohmann::json prefs;
        prefs["ints"] = nlohmann::json::object();
        prefs["strings"][kKeyStoreKey] = record;
        Write("data/prefs.json", prefs.dump());
    }
};

// The stored record's declaration and root, as existing stored data has them.
constexpr const char* kRecordStartForm =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<SaveLoadUtilitySave "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// A key-store record that does not parse is ignored, as before, but its text is kept aside whole before the
// first write replaces it, and the log says where.
struct UnreadableRecord {
    const char* label;
    std::string text;
};

class UnreadableRecordTest : public StoredDataTest, public ::testing::WithParamInterface<UnreadableRecord> {};

TEST_P(UnreadableRecordTest, IsKeptAsideWholeBeforeTheFirstWriteAndTheLogSaysWhere) {
    const std::string& record = GetParam().text;
    WriteKeyStoreText(record);
    ASSERT_EQ(RunScript(std::string("6.0 button ") + kMainMenu + "Settings\n7.0 quit\n"), 0)
        << Read("stderr.txt");
    const std::string aside = Path("data/SAVE_LOAD_UTILITY_SAVE_KEY.bad");
    EXPECT_EQ(Read("data/SAVE_LOAD_UTILITY_SAVE_KEY.bad"), record);
    ExpectInOrder(
        {"Error: SaveLoadManager :- stored text of key \"SAVE_LOAD_UTILITY_SAVE_KEY\" is not readable",
         "it is ignored; the text is kept as " + aside, "Info: SaveLoadUtility: ForceSave", "clean exit"});
    // The run's own record replaced it: the settings reached every episode's options.
    EXPECT_TRUE(
        vantrell::acceptance::ReadKeyStore(Read("data/prefs.json")).Strings.count("Qv_VTL_Episode_4_0"));
}

const std::string kRecordStart = kRecordStartForm;
const std::string kOptions =
    "  <Strings>\n    <SerializableKeyValuePairOfStringString>\n      <Key>Options</Key>\n      "
    "<Value>abc</Value>\n    </SerializableKeyValuePairOfStringString>\n  </Strings>\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, UnreadableRecordTest,
    ::testing::Values(
        UnreadableRecord{
            "integer_out_of_range",
            kRecordStart +
                "  <Ints>\n    <SerializableKeyValuePairOfStringInt32>\n      <Key>FPSLimit</Key>\n"
                "      <Value>99999999999</Value>\n    </SerializableKeyValuePairOfStringInt32>\n"
                "  </Ints>\n" +
                kOptions + "</SaveLoadUtilitySave>"},
        UnreadableRecord{"truncated", kRecordStart + "  <Ints />\n" + kOptions.substr(0, 60)},
        UnreadableRecord{"doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE SaveLoadUtilitySave []>\n" +
                                        kRecordStart.substr(kRecordStart.find('\n') + 1) + "  <Ints />\n" +
                                        kOptions + "</SaveLoadUtilitySave>"},
        UnreadableRecord{"wrong_root", "<?xml version=\"1.0\"?>\n<Options><Ints /><Strings /></Options>"}),
    [](const ::testing::TestParamInfo<UnreadableRecord>& info) { return std::string(info.param.label); });

// The key store's record reaches prefs.json as the stored form has it: at once when focus is lost on the
// phone, and on the launcher's own quit after the write loop's pre-quit delay of 2 seconds.
TEST_F(StoredDataTest, TheKeyStoreIsWrittenAtOnceOnFocusLossAndAfterThePreQuitDelayOnTheQuit) {
    ASSERT_EQ(
        RunScript(std::string("6.0 button ") + kMainMenu + "Settings\n7.0 focus false\n", "--seconds 8"), 0)
        << Read("stderr.txt");
    ExpectInOrder({"Error: ApplicationManager :- Pause Qv Passed", "Info: SaveLoadUtility: ForceSave",
                   "stopped after"});
    const std::string prefs = Read("data/prefs.json");
    const std::string record = nlohmann::json::parse(prefs).at("strings").at(kKeyStoreKey).get<std::string>();
    EXPECT_EQ(record.rfind(kRecordStartForm, 0), 0u) << record;
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(prefs);
    EXPECT_TRUE(store.Strings.count("Options")) << "episode 1's options record";
    EXPECT_TRUE(store.Strings.count("Qv_VTL_Episode_4_0")) << "episode 4's options record";

    ASSERT_EQ(RunScript("6.0 key Escape\n"), 0) << Read("stderr.txt");
    ExpectInOrder({"t=6.017 f=361 Info: Android - quitting game by escape / back button: TRC UX-N1",
                   "t=6.017 f=361 Info: SaveLoadUtility: ForceSave",
                   "t=6.017 f=361 Error: SaveLoadManager :- SaveAllInternal",
                   "t=8.033 f=482 Info: SaveLoadUtility: ForceSave",
                   "t=8.033 f=482 Info: vantrell: quit after 8.033 seconds"});
    EXPECT_EQ(vantrell::acceptance::ReadKeyStore(Read("data/prefs.json")).Strings.count("Options"), 1u);
}

// A save whose stored time scale is no number would freeze the game, and with it the launcher's timed quit.
TEST_F(StoredDataTest, ASaveWhoseTimeScaleIsNaNContinuesAtOneAndTheBackKeyQuitsInTime) {
    ASSERT_EQ(RunScript(std::string("6.0 button ") + kMainMenu + "NewGameEp2\n9.0 quit\n"), 0)
        << Read("stderr.txt");
    auto read = Qv_Episode02::FrameworkSaveText::Read(Read("data/VantrellE2_0.save"));
    ASSERT_TRUE(read.contents) << read.error;
    read.contents->saveData.mainData.timeScale = std::numeric_limits<float>::quiet_NaN();
    const auto written = Qv_Episode02::FrameworkSaveText::Write(*read.contents);
    ASSERT_TRUE(written.ok()) << written.error;
    Write("data/VantrellE2_0.save", written.text);

    const int status =
        RunScript(std::string("6.0 button ") + kMainMenu +
                      "ContinueEp2\n"
                      "6.5 button Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0\n"
                      "9.0 button [Ep02] Intro/Canvas/BackToLauncher\n"
                      "10.0 key Escape\n",
                  "", 30);
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    ExpectInOrder({"Warning: The save's time scale nan is not usable, the game runs at time scale 1",
                   "OnAfterChangeScene [Ep02] Intro", "OnAfterChangeScene Launcher",
                   "Info: Android - quitting game by escape / back button: TRC UX-N1", "clean exit"});
    const std::string log = Read("log.txt");
    const std::size_t quit = log.find("Info: vantrell: quit after ");
    ASSERT_NE(quit, std::string::npos) << log;
    EXPECT_LT(std::stod(log.substr(quit + std::string("Info: vantrell: quit after ").size())), 15.0)
        << "the quit came within 5 seconds of the back key";
}

// The start's sweep of temporary files removes only those of the game's own files, where it writes them.
TEST_F(StoredDataTest, TheStartRemovesOnlyTheTemporaryFilesOfTheGamesOwnFiles) {
    // A process that is gone: its temporary files are left-overs of killed writes.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string tmp = ".tmp-" + std::to_string(gone) + "-1";
    const std::vector<std::string> left = {"prefs.json" + tmp, "VantrellE2_1.save" + tmp,
                                           "LegacyDebug/Loads/LoadLog_01012024120000.txt" + tmp};
    const std::vector<std::string> kept = {"other/keep.tmp-999999-1", "other/keep" + tmp, "notes.txt" + tmp,
                                           "LegacyDebug/Loads/deeper/LoadLog.txt" + tmp};
    for (const auto& name : left) {
        Write("data/" + name, "half");
    }
    for (const auto& name : kept) {
        Write("data/" + name, "someone else's");
    }
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --seconds 1"), 0) << Read("stderr.txt");
    for (const auto& name : left) {
        EXPECT_FALSE(fs::exists(Path("data/" + name))) << name;
        EXPECT_NE(Read("log.txt").find("Removed " + Path("data/" + name) + ", left over from a write"),
                  std::string::npos)
            << name;
    }
    for (const auto& name : kept) {
        EXPECT_EQ(Read("data/" + name), "someone else's") << name;
    }
}

// Inputs are bounded as their formats are: a script that never ends is refused at its first line, and a
// bundle entry that declares a gibibyte is refused before anything is allocated for it.
TEST_F(StoredDataTest, AScriptThatNeverEndsAndABundleEntryOfAGibibyteEndWithAClearErrorInLittleMemory) {
#ifdef VANTRELL_SANITIZE
    // The sanitizers' shadow memory and the quarantine of freed blocks keep some hundreds of megabytes
    // resident in any run; half a gibibyte still tells a bounded read from one of a gibibyte.
    constexpr long kMaxResidentKiB = 512 * 1024;
#else
    constexpr long kMaxResidentKiB = 100 * 1024;
#endif
    const Measured script = RunMeasured({"--content", DemoContent(), "--script", "/dev/zero"});
    EXPECT_EQ(script.status, 4);
    EXPECT_NE(Read("stderr.txt").find("vantrell: /dev/zero line 1: longer than 4096 bytes"),
              std::string::npos)
        << Read("stderr.txt").substr(0, 2000);
    EXPECT_LT(script.maxResidentKiB, kMaxResidentKiB);

    fs::copy(VANTRELL_STREAMING_DIR, Path("streaming"), fs::copy_options::recursive);
    std::string bundle = Read("streaming/vtl_ep02_scenes");
    ASSERT_TRUE(engine::testing::DeclareZipEntrySize(bundle, "scenes/[Ep02] Intro.json", 1u << 30));
    Write("streaming/vtl_ep02_scenes", bundle);
    Write("script.txt", std::string("6.0 button ") + kMainMenu + "NewGameEp2\n14.0 quit\n");
    const Measured forged = RunMeasured(
        {"--content", DemoContent(), "--streaming", Path("streaming"), "--script", Path("script.txt")});
    EXPECT_EQ(forged.status, 0) << Read("stderr.txt").substr(0, 2000);
    EXPECT_NE(Read("stderr.txt").find("entry \"scenes/[Ep02] Intro.json\" declares more bytes than it holds"),
              std::string::npos)
        << Read("stderr.txt").substr(0, 4000);
    EXPECT_LT(forged.maxResidentKiB, kMaxResidentKiB);
}

// Opening the log truncates its file: a log path that is the script, or lies in the content or the data
// folder, is refused before anything is opened.
TEST_F(StoredDataTest, ALogPathThatWouldDestroyTheScriptTheContentOrTheDataIsRefused) {
    Write("script.txt", "0.5 quit\n");
    Write("data/prefs.json", R"({"ints": {"FPSLimit": 2}, "strings": {}})");
    struct Case {
        std::string log;
        const char* error;
    };
    const Case cases[] = {
        {Path("script.txt"), "--log: names the input script"},
        {Path("data/../script.txt"), "--log: names the input script"},
        {Path("data/prefs.json"), "--log: lies in the data folder"},
        {Path("data/new.log"), "--log: lies in the data folder"},
        {DemoContent() + "/BuildList.txt", "--log: lies in the content folder"},
    };
    const auto buildListWritten = fs::last_write_time(DemoContent() + "/BuildList.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        EXPECT_EQ(RunBare("--content '" + DemoContent() + "' --data '" + Path("data") + "' --script '" +
                          Path("script.txt") + "' --log '" + c.log + "'"),
                  2);
        EXPECT_NE(Read("stderr.txt").find(c.error), std::string::npos) << Read("stderr.txt");
    }
    EXPECT_EQ(Read("script.txt"), "0.5 quit\n");
    EXPECT_EQ(Read("data/prefs.json"), R"({"ints": {"FPSLimit": 2}, "strings": {}})");
    EXPECT_FALSE(fs::exists(Path("data/new.log")));
    EXPECT_EQ(fs::last_write_time(DemoContent() + "/BuildList.txt"), buildListWritten);
}

TEST_F(StoredDataTest, ALogFileThatCannotBeWrittenIsReportedOnce) {
    ASSERT_EQ(RunBare("--content '" + DemoContent() + "' --data '" + Path("data") +
                      "' --seconds 1 --log /dev/full"),
              0);
    const std::string err = Read("stderr.txt");
    const std::string report = "Error: cannot write log file '/dev/full': No space left on device";
    ASSERT_NE(err.find(report), std::string::npos) << err.substr(0, 2000);
    EXPECT_EQ(err.find(report), err.rfind(report));
    EXPECT_NE(err.find("vantrell: stopped after"), std::string::npos) << "the run went on";
}

// A failed autosave is shown as the key store's failed writes are; retrying that fails shows it again.
TEST_F(StoredDataTest, AFailedAutosaveShowsTheSaveErrorMessage) {
    fs::create_directories(Path("data/VantrellE2_0.save"));
    const std::string b = kBox;
    ASSERT_EQ(RunScript(std::string("6.0 button ") + kMainMenu + "NewGameEp2\n" +  //
                        "8.0 expect " + b + "Title text \"Save failed\"\n" +       //
                        "8.0 button " + b + "No\n" +                               //
                        "9.0 expect " + b + "Title text \"Save failed\"\n" +       //
                        "9.0 button " + b + "Yes\n" +                              //
                        "9.5 expect " + b + "Title active false\n" +               //
                        "10.0 quit\n"),
              0)
        << Read("stderr.txt");
    const std::string save = Path("data/VantrellE2_0.save");
    ExpectInOrder({"Error: Could not save slot 0: cannot replace '" + save + "'",
                   "Error: The save file " + save + " was not written, the player is told",
                   "Error: MessageSystem :- Show Message UknownSaveError",
                   "Error: The save file " + save + " could not be written again",
                   "Error: MessageSystem :- Show Message UknownSaveError", "clean exit"});
}

// A run whose save at the quit failed has lost the values of the run: it says so and ends with status 6.
TEST_F(StoredDataTest, ARunWhoseQuitSaveFailedEndsWithItsOwnStatus) {
    fs::create_directories(Path("data/prefs.json"));
    ASSERT_EQ(RunScript("6.0 quit\n"), 6) << Read("stderr.txt");
    ExpectInOrder({"Error: Preferences could not be saved at quit: ",
                   "Error: vantrell: quit after 6.017 seconds, but the save at the quit failed: values of "
                   "this run are lost"});
    EXPECT_EQ(Read("log.txt").find("clean exit"), std::string::npos);
}

// A preferences file that cannot be read is kept aside once: later starts that find the same bytes add no
// copy, however large it is.
TEST_F(StoredDataTest, AnUnreadablePreferencesFileIsKeptOnceOverManyStarts) {
    const std::string unreadable = "not preferences " + std::string(1u << 20, 'x');
    Write("data/prefs.json", unreadable);
    for (int start = 0; start < 3; ++start) {
        ASSERT_EQ(Run("--content '" + DemoContent() + "' --seconds 0.5"), 0) << Read("stderr.txt");
        EXPECT_NE(Read("log.txt").find("the old file is kept as " + Path("data/prefs.json.bad")),
                  std::string::npos);
    }
    EXPECT_EQ(Read("data/prefs.json.bad"), unreadable);
    EXPECT_FALSE(fs::exists(Path("data/prefs.json.bad.1")));
}

TEST_F(StoredDataTest, APreferencesFileThatIsALinkInALoopIsReportedAndLeftAlone) {
    fs::create_directories(Path("data"));
    fs::create_symlink(Path("data/prefs.json"), Path("data/prefs.json"));
    EXPECT_EQ(RunScript(std::string("6.0 button ") + kMainMenu + "Settings\n7.0 quit\n"), 6)
        << Read("stderr.txt");
    ExpectInOrder(
        {"Error: Preferences file " + Path("data/prefs.json") + " is unreadable (not a readable file)",
         "it will not be overwritten"});
    EXPECT_TRUE(fs::is_symlink(Path("data/prefs.json")));
}

// An import killed after staging its converted files leaves them in its transfer folder; the next start's
// launcher removes them and nothing else there.
TEST_F(StoredDataTest, TheNextStartRemovesWhatAnUnfinishedImportStaged) {
    const std::string folder = "data/LegacyDebug/Transfers/Transfer_01012024120000/";
    for (const char* name : {"Converted_VantrellE2_1.save", "VantrellE2_1.save", "Log.txt"}) {
        Write(folder + name, "x");
    }
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --seconds 7"), 0) << Read("stderr.txt");
    EXPECT_FALSE(fs::exists(Path(folder + "Converted_VantrellE2_1.save")));
    EXPECT_TRUE(fs::exists(Path(folder + "VantrellE2_1.save")));
    EXPECT_TRUE(fs::exists(Path(folder + "Log.txt")));
    ExpectInOrder({"Warning: Removed " + Path(folder + "Converted_VantrellE2_1.save") +
                   ", staged by an import that did not finish"});
}

}  // namespace
