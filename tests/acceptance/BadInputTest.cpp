// Bad files and options given to vantrell as an unlucky player or an attacker would give them: each
// run ends in time with a known status and a message naming what was wrong, and the data folder
// loses nothing; a run killed while it writes leaves every file whole and no temporary file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

namespace fs = std::filesystem;

namespace {

using vantrell::acceptance::RunnerTest;

// The time one run may take. The parameterised tests give Run ten seconds more, so a run of 25
// seconds fails the elapsed-time check in BadInputTest.
constexpr int kLimitSeconds = 20;

// A chain of objects, each the only child of the one before.
std::string DeepScene(int depth) {
    std::string text = R"({"objects": [)";
    // Both loops start at 1 because the innermost "End" is itself one of the depth objects.
    // DeepScene(3) opens two "L" objects, adds "End", then closes two. Each "L" costs two JSON
    // levels, its braces and its children array, so 10000 objects nest about 20000 levels deep.
    for (int i = 1; i < depth; ++i) {
        text += R"({"name": "L", "children": [)";
    }
    text += R"({"name": "End"})";
    for (int i = 1; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

// The using declarations make these helpers public, because the prepare functions in the case
// table are free functions and lambdas, not members, and call them on the fixture from outside.
class BadInputFixture : public RunnerTest {
public:
    using RunnerTest::Path;
    using RunnerTest::Read;
    using RunnerTest::Write;

    // Gives a case its own copy to spoil, so the demo content that other tests read stays as it
    // was. No overwrite option is passed, so copy before writing into the folder: a file already
    // there makes fs::copy throw.
    void CopyDemoContent() const { fs::copy(DemoContent(), Path("content"), fs::copy_options::recursive); }

protected:
    // Every file below the data folder by its path there, with its text.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        // With an error code the iterator does not throw: a data folder that is missing, or that
        // is a plain file, simply gives an empty map.
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(Path("data"), ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file()) {
                files[fs::relative(it->path(), Path("data")).string()] =
                    Read("data/" + fs::relative(it->path(), Path("data")).string());
            }
        }
        return files;
    }

    // Every file that was there is still there unchanged, or its text is kept aside beside it
    // ("<name>.bad", "<name>.bad.1", ...).
    void ExpectNothingLost(const std::map<std::string, std::string>& before) const {
        const std::map<std::string, std::string> after = DataFiles();
        for (const auto& [name, text] : before) {
            // Unchanged under its own name is the first way to be kept; the loop below looks for
            // the second. Files that are new after the run are not held against it.
            bool kept = after.count(name) != 0 && after.at(name) == text;
            for (const auto& [other, otherText] : after) {
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test: "prefs.json.bad.1" counts for "prefs.json", and its text must still
                // equal the old one.
                kept = kept || (other.rfind(name + ".bad", 0) == 0 && otherText == text);
            }
            EXPECT_TRUE(kept) << name << " was lost or changed";
        }
    }
};

// One row of the table: what to put on disk, how to start the program, and how it must answer.
struct BadInput {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* label;
    // Runs after the data folder has been created and before its contents are recorded.
    std::function<void(BadInputFixture&)> prepare;
    std::string arguments;  // "CONTENT" stands for the content folder, "DEMO" for the demo's
    std::set<int> statuses;
    const char* expected;  // part of standard error
};

// GoogleTest finds this by argument-dependent lookup and prints the label in its messages instead
// of the raw bytes of the struct.
inline void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.label;
}

class BadInputTest : public BadInputFixture, public ::testing::WithParamInterface<BadInput> {
protected:
};

// Prepares the files, records the data folder, runs the program once, then checks time, status,
// message, size of the output and the data folder against the record.
TEST_P(BadInputTest, EndsInTimeWithAKnownStatusANamedFileAndNothingLost) {
    const BadInput& c = GetParam();
    fs::create_directories(Path("data"));
    c.prepare(*this);
    // Taken after prepare, so the bad file itself is among the files that must survive the run.
    const std::map<std::string, std::string> before = DataFiles();
    std::string arguments = c.arguments;
    // The search is case-sensitive, so the mark DEMO is found but the option "--content" is left
    // alone. "--content DEMO --script SCRIPT" becomes both options with quoted paths, the quotes
    // keeping a path with spaces in one argument. Only the first occurrence of each mark is
    // replaced.
    for (const auto& [mark, folder] :
         {std::pair{"CONTENT", Path("content")}, std::pair{"DEMO", DemoContent()},
          std::pair{"SCRIPT", Path("script.txt")}, std::pair{"STREAMING", Path("streaming")}}) {
        if (const auto at = arguments.find(mark); at != std::string::npos) {
            arguments.replace(at, std::string(mark).size(), "'" + folder + "'");
        }
    }
    // The steady clock cannot be set back or forward during the run, so the difference is real
    // elapsed time.
    const auto start = std::chrono::steady_clock::now();
    const int status = Run(arguments, kLimitSeconds + 10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, kLimitSeconds);
    EXPECT_TRUE(c.statuses.count(status) != 0) << "status " << status << "\n"
                                               << Read("stderr.txt").substr(0, 2000);
    const std::string err = Read("stderr.txt");
    EXPECT_NE(err.find(c.expected), std::string::npos) << err.substr(0, 2000);
    // Matters most for the 50-megabyte inputs: a message that quoted the offending text in full
    // would go far past this bound.
    EXPECT_LT(err.size(), 20000u) << "nothing is echoed whole";
    ExpectNothingLost(before);
}

// For cases where the fault lies in the arguments alone and no file needs preparing.
void Nothing(BadInputFixture&) {}

// Used by the preferences cases, which all expect status 0: an unreadable preferences file is
// reported, yet the game still starts and runs its two seconds.
const std::string kDemoRun = "--content DEMO --seconds 2";

// The statuses follow a pattern: 2 for an option with a bad value or naming the wrong kind of
// thing, 3 for content or a streaming folder that is missing or cannot be loaded, 4 for a script
// whose text is refused, and 0 where the run carries on.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadInput{"prefs_nested_100000_deep",
                 [](BadInputFixture& f) {
                     // The brackets balance, so the text is well-formed JSON and depth is the sole
                     // ground for refusing it.
                     f.Write("data/prefs.json",
                             "{\"ints\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
                 },
                 kDemoRun,
                 {0},
                 "prefs.json is unreadable (nested deeper than 2 levels)"},
        BadInput{"prefs_of_50_megabytes",
                 [](BadInputFixture& f) { f.Write("data/prefs.json", std::string(50u << 20, '[')); },
                 kDemoRun,
                 {0},
                 "prefs.json is unreadable (larger than"},
        BadInput{"prefs_unreadable_again",
                 [](BadInputFixture& f) {
                     // The first name for a file kept aside is already taken. Both texts must
                     // survive, so the second file has to go under another name rather than
                     // replace this one.
                     f.Write("data/prefs.json.bad", "the first unreadable file");
                     f.Write("data/prefs.json", "the second");
                 },
                 kDemoRun,
                 {0},
                 "the old file is kept as"},
        BadInput{"prefs_integer_beyond_32_bits",
                 [](BadInputFixture& f) {
                     // This is 2^32 + 1. Cut to 32 bits it would turn into 1, a believable
                     // setting, so the reader has to refuse it by name instead of narrowing it.
                     f.Write("data/prefs.json", R"({"ints": {"FPSLimit": 4294967297}, "strings": {}})");
                 },
                 kDemoRun,
                 {0},
                 "'FPSLimit' is not a 32-bit integer"},
        BadInput{"seconds_nan", Nothing, "--content DEMO --seconds nan", {2}, "--seconds"},
        BadInput{"seconds_inf", Nothing, "--content DEMO --seconds inf", {2}, "--seconds"},
        BadInput{"seconds_negative", Nothing, "--content DEMO --seconds -1", {2}, "--seconds"},
        BadInput{"screen_every_nan", Nothing, "--content DEMO --screen-every nan", {2}, "--screen-every"},
        BadInput{"count_allocations_from_nan",
                 Nothing,
                 "--content DEMO --count-allocations-from nan",
                 {2},
                 "--count-allocations-from"},
        BadInput{"script_time_nan",
                 [](BadInputFixture& f) { f.Write("script.txt", "0.5 key Escape\nnan quit\n"); },
                 "--content DEMO --script SCRIPT",
                 {4},
                 "script.txt line 2: expected a time"},
        BadInput{"script_time_inf",
                 [](BadInputFixture& f) { f.Write("script.txt", "inf quit\n"); },
                 "--content DEMO --script SCRIPT",
                 {4},
                 "script.txt line 1: expected a time"},
        BadInput{"script_time_negative",
                 [](BadInputFixture& f) { f.Write("script.txt", "-0.5 quit\n"); },
                 "--content DEMO --script SCRIPT",
                 {4},
                 "script.txt line 1: expected a time"},
        BadInput{"script_line_of_blanks_only",
                 [](BadInputFixture& f) { f.Write("script.txt", "\v\f \n0.5 quit\n"); },
                 "--content DEMO --script SCRIPT",
                 {0},
                 "quit requested"},
        BadInput{"script_is_a_folder",
                 [](BadInputFixture& f) { fs::create_directories(f.Path("script.txt")); },
                 "--content DEMO --script SCRIPT",
                 {2},
                 "--script names a folder"},
        BadInput{"streaming_missing",
                 Nothing,
                 "--content DEMO --streaming STREAMING --seconds 1",
                 {3},
                 "streaming-assets folder not found: "},
        BadInput{"streaming_named_empty",
                 Nothing,
                 "--content DEMO --streaming '' --seconds 1",
                 {2},
                 "--streaming names no folder"},
        BadInput{"streaming_is_a_file",
                 [](BadInputFixture& f) { f.Write("streaming", "a file"); },
                 "--content DEMO --streaming STREAMING --seconds 1",
                 {2},
                 "--streaming names a file"},
        BadInput{"data_is_a_file",
                 [](BadInputFixture& f) {
                     // The test has just created this folder, so it must go before a file can take
                     // its name. The record of the data folder is then empty.
                     fs::remove_all(f.Path("data"));
                     f.Write("data", "a file");
                 },
                 "--content DEMO --seconds 1",
                 {2},
                 "--data names a file"},
        BadInput{"script_line_of_50_megabytes",
                 [](BadInputFixture& f) {
                     // 50u << 20 is 52,428,800 characters, against a limit of 4096 bytes for a
                     // line.
                     f.Write("script.txt", "0.5 button " + std::string(50u << 20, 'x') + "\n");
                 },
                 "--content DEMO --script SCRIPT",
                 {4},
                 "script.txt line 1: longer than 4096 bytes"},
        BadInput{"scene_nested_10000_deep",
                 [](BadInputFixture& f) {
                     // A build list with this one scene makes the deep file the content that gets
                     // loaded.
                     f.Write("content/BuildList.txt", "Deep\n");
                     f.Write("content/Scenes/Deep.json", DeepScene(10000));
                 },
                 "--content CONTENT --seconds 0.5",
                 {0},
                 ""},
        BadInput{"scene_nested_20000_deep",
                 [](BadInputFixture& f) {
                     f.Write("content/BuildList.txt", "Deep\n");
                     // Together with the case above this brackets the limit: 10000 nested objects
                     // load, 20000 end the run with a message instead of exhausting the stack.
                     f.Write("content/Scenes/Deep.json", DeepScene(20000));
                 },
                 "--content CONTENT --seconds 0.5",
                 {3},
                 "Deep.json: nested deeper than"},
        BadInput{"enumeration_out_of_range",
                 [](BadInputFixture& f) {
                     f.Write("content/BuildList.txt", "Only\n");
                     // The value does not fit in 32 bits, and the message must name both the
                     // object and the number, so that the place can be found in the scene file.
                     f.Write("content/Scenes/Only.json", R"({"objects": [{"name": "B", "components": [
                         {"type": "Button", "fields": {"navigation": {"mode": 99999999999}}}]}]})");
                 },
                 "--content CONTENT --seconds 0.5",
                 {3},
                 "Only.json: object 'B': value 99999999999"},
        BadInput{"resource_empty",
                 [](BadInputFixture& f) {
                     // The whole demo content is copied first and one resource spoilt afterwards,
                     // so that nothing else can be the reason for the status.
                     f.CopyDemoContent();
                     f.Write("content/Resources/ABLoaderStandalone.json", "");
                 },
                 "--content CONTENT --seconds 0.5",
                 {3},
                 "ABLoaderStandalone.json is empty"},
        BadInput{"resource_truncated",
                 [](BadInputFixture& f) {
                     f.CopyDemoContent();
                     const std::string text = f.Read("content/Resources/SaveLoadDataManager.json");
                     // The first half of a real file begins like valid JSON and breaks off, so the
                     // error comes in the middle of parsing.
                     f.Write("content/Resources/SaveLoadDataManager.json", text.substr(0, text.size() / 2));
                 },
                 "--content CONTENT --seconds 0.5",
                 {3},
                 "SaveLoadDataManager.json: malformed JSON"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.label); });

// One way to spoil a bundle, with the words the program must give as its reason.
struct BrokenBundle {
    const char* label;
    const char* bundle;  // one of the bundles that a new game of episode 2 opens
    std::function<void(const std::string& file)> spoil;
    // A function and not a fixed text, because the message quotes the full path of the copy, which
    // is known only when the test runs.
    std::function<std::string(const std::string& file)> reason;  // the start of the bundle reader's words
};

inline void PrintTo(const BrokenBundle& c, std::ostream* out) {
    *out << c.label;
}

class BrokenBundleTest : public BadInputFixture, public ::testing::WithParamInterface<BrokenBundle> {};

// The demo road on a copy of the streaming folder with one of episode 2's bundles spoilt: the run ends
// in the frame that asks for the bundle, after the bundle runtime's own lines, with the content status
// and the reader's reason, before the script's next line could fail on what the bundle should have held.
TEST_P(BrokenBundleTest, EndsTheDemoRoadWithTheContentStatusNamingTheBundleAndWhy) {
    const BrokenBundle& c = GetParam();
    // CopyStreaming gives back the path of the copied folder; spoiling happens there, so the
    // shared streaming folder is not touched.
    const std::string file = CopyStreaming("streaming") + "/" + c.bundle;
    c.spoil(file);
    const int status = Run("--content '" + DemoContent() + "' --streaming '" + Path("streaming") +
                               "' --script '" + DemoContent() + "/demo.script'",
                           kLimitSeconds + 10);
    EXPECT_EQ(status, 3) << Read("stderr.txt").substr(0, 4000);
    ExpectInOrder({"Input script: clicked Launcher/LauncherManager/Canvas/MainMenu/NewGameEp2",
                   "Error: Failed to load AssetBundle \"" + file + "\"",
                   "Error: vantrell: content bundle \"" + std::string(c.bundle) +
                       "\" did not open: " + c.reason(file)});
    const std::string log = Read("log.txt");
    // ExpectInOrder shows that lines are present; these searches show that others are absent, so
    // the run did not go on into the scene or fail later on a script line.
    EXPECT_EQ(log.find("Scene \"[Ep02] Intro\" loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("demo.script line"), std::string::npos) << log;
    EXPECT_NE(Read("stderr.txt").find("did not open"), std::string::npos);
}

// Keeps the first half, rounded down: 1001 bytes become 500. The beginning of the bundle stays
// intact, so the reader must notice that the rest is gone.
void Truncate(const std::string& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Ends at the colon, leaving the detail open, so one function serves both the truncated bundle and
// the plain text file.
std::string NotReadable(const std::string& file) {
    return "\"" + file + "\" is not a readable bundle: ";
}

// An output file stream empties an existing file on opening, so "not_a_bundle" replaces the whole
// bundle. The temporary stream closes at the end of its statement, before the program starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBundleTest,
    ::testing::Values(
        BrokenBundle{"missing", "vtl_ep02_shared", [](const std::string& file) { fs::remove(file); },
                     [](const std::string& file) { return "no bundle file at \"" + file + "\""; }},
        BrokenBundle{"truncated", "vtl_ep02_scenes", Truncate, NotReadable},
        BrokenBundle{"not_a_bundle", "vtl_ep02_scenes",
                     [](const std::string& file) { std::ofstream(file) << "scenes of episode 2\n"; },
                     NotReadable}),
    [](const ::testing::TestParamInfo<BrokenBundle>& info) { return std::string(info.param.label); });

// Runs vantrell with these arguments and kills it: in even rounds as soon as one of its atomic
// writes has begun (its temporary file is there), in odd rounds at a moment that moves with the
// round. True when the kill left a temporary file, so came inside a write.
class KillFixture : public BadInputFixture {
protected:
    // Counts by name in all subfolders. This iterator has no error code and throws when the data
    // folder is missing, which is why KillWhileWriting creates the folder first.
    int TemporaryFiles() const {
        int count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(Path("data"))) {
            count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    bool KillWhileWriting(std::vector<std::string> arguments, int round) const {
        fs::create_directories(Path("data"));
        const pid_t child = Start(std::move(arguments), "/dev/null");
        const auto start = std::chrono::steady_clock::now();
        // Even rounds poll every 100 microseconds, giving up after 5 seconds if no write begins.
        // Odd rounds 1, 3, 5 and 7 sleep 3, 9, 15 and 21 milliseconds, to hit other moments of the
        // start.
        if (round % 2 == 0) {
            while (TemporaryFiles() == 0 &&
                   std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Counted after waitpid, when the process is gone and can no longer finish or remove its
        // file. SIGKILL cannot be caught, so it had no chance to tidy up.
        return TemporaryFiles() > 0;
    }

    // Four rounds that wait for a write and four that are timed.
    static constexpr int kRounds = 8;
};

// While the start keeps an unreadable preferences file aside (a whole-file write of a few
// megabytes): every file the next start finds is whole, and that start removes the temporary files.
TEST_F(KillFixture, KilledWhileKeepingAFileAsideLeavesWholeFilesAndNoTemporaryFile) {
    // About 4 MB, so that writing it takes long enough for a kill to land inside; the text is not
    // JSON, which makes the start keep it aside.
    const std::string unreadable = "not preferences " + std::string(4u << 20, 'x');
    Write("data/prefs.json", unreadable);
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Thirty seconds outlasts the longest wait before the kill, so the program does not end by
        // itself first.
        interrupted += KillWhileWriting({"--content", DemoContent(), "--seconds", "30"}, round) ? 1 : 0;
        // This short run must come before the checks: it is the start that clears what the kill
        // left behind.
        ASSERT_EQ(Run("--content '" + DemoContent() + "' --seconds 0.1", kLimitSeconds), 0)
            << Read("stderr.txt");
        EXPECT_EQ(TemporaryFiles(), 0) << "round " << round;
        for (const auto& [name, text] : DataFiles()) {
            // Every file in the data folder must hold the full text, whatever its name; a partial
            // copy under a final name would fail here.
            EXPECT_TRUE(text == unreadable) << name << " is not whole";
        }
    }
    // One round may miss the write, but if all did, the checks above would have shown nothing
    // about interrupted writes.
    EXPECT_GT(interrupted, 0) << "no run was killed inside its write";
    std::cout << "runs killed inside a write: " << interrupted << " of " << kRounds << "\n";
}

// While the demo road writes its autosave and the key store: the preferences file is whole JSON,
// and the next whole demo run, which continues that autosave, ends cleanly with no temporary file.
TEST_F(KillFixture, KilledOnTheDemoRoadLeavesWholeSavesAndNoTemporaryFile) {
    const std::string script = DemoContent() + "/demo.script";
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
        interrupted += KillWhileWriting({"--content", DemoContent(), "--script", script}, round) ? 1 : 0;
        // The kill may come before the first save, when there is no preferences file to judge.
        if (fs::exists(Path("data/prefs.json"))) {
            // With exceptions turned off, malformed text gives a discarded value, which is not an
            // object, so a torn file fails the expectation instead of throwing.
            const auto prefs = nlohmann::json::parse(Read("data/prefs.json"), nullptr, false);
            EXPECT_TRUE(prefs.is_object()) << "round " << round;
        }
        // The full demo starts from whatever the killed run left, so its status 0 shows that those
        // saves can still be used.
        ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + script + "'", kLimitSeconds), 0)
            << Read("stderr.txt");
        EXPECT_EQ(Read("log.txt").find("unreadable"), std::string::npos);
        // Checked after the full run, since the kill itself may well leave a temporary file.
        EXPECT_EQ(TemporaryFiles(), 0) << "round " << round;
    }
    EXPECT_GT(interrupted, 0) << "no run was killed inside its write";
    std::cout << "runs killed inside a write: " << interrupted << " of " << kRounds << "\n";
}

}  // namespace
