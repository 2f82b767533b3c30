// The key store across runs: what one run leaves in the preferences file is what the next run reads,
// and a run that dies while writing leaves a whole record behind. Each run is a child process, as a
// real run would be, so that no class-level state carries over.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/ApplicationManager.h"
#include "engine/FileSystem.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/testing/TestWorld.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUtility.h"

namespace {

// The preferences key that holds the whole key store as one XML record.
constexpr const char* StoreKey = "SAVE_LOAD_UTILITY_SAVE_KEY";

// Folders shared by the runs of one test.
class Folders {
public:
    // Makes a new directory for each test, so that parallel or earlier runs share nothing with it.
    // mkdtemp replaces the X characters inside base itself, which is why base holds the real name
    // afterwards.
    Folders() {
        std::string base = (std::filesystem::temp_directory_path() / "vantrell-save-XXXXXX").string();
        root_ = ::mkdtemp(base.data()) != nullptr ? base : std::string();
        options_.persistentDataFolder = root_ + "/persistent";
        options_.contentFolder = root_ + "/content";
        options_.streamingAssetsFolder = root_ + "/streaming";
        for (const std::string& folder :
             {options_.persistentDataFolder, options_.contentFolder + "/Resources",
              options_.streamingAssetsFolder}) {
            engine::FileSystem::CreateFolder(folder);
        }
        // A settings asset with no fields is enough here.
        engine::FileSystem::WriteText(options_.contentFolder + "/Resources/SaveLoadDataManager.json",
                                      "{\"type\": \"SaveLoadDataManager\", \"fields\": {}}");
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    ~Folders() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const engine::RuntimeOptions& Options() const { return options_; }
    std::string PrefsFile() const {
        return engine::FileSystem::Join(options_.persistentDataFolder, std::string(engine::Prefs::kFileName));
    }

private:
    std::string root_;
    engine::RuntimeOptions options_;
};

// Runs one game run in a child process; returns the child's wait status.
int RunChild(const std::function<void()>& run) {
    // The child gets a copy of the parent's memory, including the test's Folders object. It leaves
    // through _exit, which runs no destructors of the frames above it, so it cannot delete the
    // directories the parent still needs.
    const pid_t pid = ::fork();
    if (pid == 0) {
        run();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// A record that does not parse is reported together with its text and read as an empty store, so
// the caller can go on to its own checks.
SaveLoadUtilityData StoreOf(const std::string& text) {
    auto record = SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, text);
    EXPECT_TRUE(record) << record.Message() << "\n" << text;
    return record ? std::get<SaveLoadUtilitySave>(*record).ToData() : SaveLoadUtilityData{};
}

TEST(KeyStorePersistence, QuitNotificationLeavesTheRecordAndTheNextRunReadsIt) {
    Folders folders;
    SaveLoadUtilityData expected;
    expected.Ints["FPSLimit"] = 2;
    expected.Ints["EP01_Data_HasSword"] = 1;
    // Characters that XML has to escape, to show that they survive the way out and back.
    expected.Strings["Options"] = "a<b>&c";
    // A null string is a value of its own, different from both an empty string and a missing key.
    expected.Strings["Null"] = std::nullopt;

    // The child calls neither ForceSave nor ForceFlush, so the writing has to come from the quit
    // and the step that follows it. Exit code 3 means that the runtime had not quit after that
    // step.
    const int status = RunChild([&] {
        engine::Runtime runtime(folders.Options());
        ApplicationManager::Instance();
        SaveLoadUtility::Initialize(nullptr);
        runtime.Step();
        for (const auto& [key, value] : expected.Ints) {
            SaveLoadUtility::SetInt(key, value);
        }
        for (const auto& [key, value] : expected.Strings) {
            SaveLoadUtility::SetString(key, value);
        }
        engine::Application::Quit();
        runtime.Step();
        ::_exit(runtime.HasQuit() ? 0 : 3);
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    engine::Runtime next(folders.Options());
    // Comparing the whole text also catches keys that should not be there.
    EXPECT_EQ(engine::Prefs::GetString(StoreKey),
              SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(expected)));
    bool ready = false;
    SaveLoadUtility::Initialize([&] { ready = true; });
    // The callback has run before Initialize returns, so no step is needed.
    ASSERT_TRUE(ready);
    EXPECT_EQ(SaveLoadUtility::GetInt("FPSLimit", 0), 2);
    EXPECT_EQ(SaveLoadUtility::GetInt("EP01_Data_HasSword", 0), 1);
    EXPECT_EQ(SaveLoadUtility::GetString("Options", std::nullopt), "a<b>&c");
    EXPECT_TRUE(SaveLoadUtility::HasKey("Null"));
    // The key exists with a null value, so the default is not used.
    EXPECT_EQ(SaveLoadUtility::GetString("Null", "default"), std::nullopt);
}

// A record big enough that writing it takes a while, every value naming its generation.
void FillStore(int generation) {
    // The letter follows from the generation: 1 gives 'b', 2 gives 'c', 26 gives 'a' again. A
    // record mixed from two neighbouring generations therefore shows two letters.
    const std::string value(200, static_cast<char>('a' + generation % 26));
    for (int i = 0; i < 500; ++i) {
        SaveLoadUtility::SetString("Key" + std::to_string(i), value);
    }
    SaveLoadUtility::SetInt("Generation", generation);
}

// Takes the generation from the record itself, then demands that all 500 strings carry its letter.
// A cut record fails on the parse or the count, a mixed one on the values.
void ExpectOneWholeGeneration(const std::string& text, int lowest, int highest) {
    const SaveLoadUtilityData store = StoreOf(text);
    ASSERT_TRUE(store.Ints.contains("Generation"));
    const int generation = store.Ints.at("Generation");
    EXPECT_GE(generation, lowest);
    EXPECT_LE(generation, highest);
    const std::string value(200, static_cast<char>('a' + generation % 26));
    ASSERT_EQ(store.Strings.size(), 500u);
    for (const auto& [key, stored] : store.Strings) {
        EXPECT_EQ(stored, value) << key;
    }
}

TEST(KeyStorePersistence, CrashMidFlushLeavesTheOldRecordWhole) {
    Folders folders;
    // The strings alone come to 500 * 200 = 100000 characters, so even the last cut falls inside
    // the record.
    for (std::size_t cut : {std::size_t{1}, std::size_t{4096}, std::size_t{60000}}) {
        const int status = RunChild([&] {
            engine::Runtime runtime(folders.Options());
            SaveLoadUtility::Initialize(nullptr);
            // Generation 1 is flushed before the fault is set, so that there is an old record to
            // keep; the fault then meets only the second flush.
            FillStore(1);
            SaveLoadUtility::ForceSave();
            SaveLoadManager::Instance().ForceFlush(false);
            FillStore(2);
            SaveLoadUtility::ForceSave();
            engine::FileSystem::SetWriteFaultForTesting(
                engine::FileSystem::WriteFault{cut, engine::FileSystem::WriteFault::Mode::Exit});
            SaveLoadManager::Instance().ForceFlush(false);
            ::_exit(7);
        });
        ASSERT_TRUE(WIFEXITED(status));
        // The child reaches exit code 7 only if the second flush returned, and then nothing was
        // interrupted.
        ASSERT_NE(WEXITSTATUS(status), 7) << "the write was not cut at " << cut;
        engine::Runtime after(folders.Options());
        ExpectOneWholeGeneration(engine::Prefs::GetString(StoreKey), 1, 1);
    }
}

TEST(KeyStorePersistence, KilledDuringFlushesLeavesTheOldOrTheNewRecordWhole) {
    Folders folders;
    for (int round = 0; round < 3; ++round) {
        // Forked here and not through RunChild, which would wait for a child that never ends: its
        // loop writes one generation after another until it is killed.
        const pid_t pid = ::fork();
        if (pid == 0) {
            engine::Runtime runtime(folders.Options());
            SaveLoadUtility::Initialize(nullptr);
            for (int generation = 1;; ++generation) {
                FillStore(generation);
                SaveLoadUtility::ForceSave();
                SaveLoadManager::Instance().ForceFlush(false);
            }
        }
        // Waits of 150, 220 and 290 milliseconds let the kill land at different points of the
        // writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // A child killed before its first write was finished leaves no file, and there is nothing
        // to compare.
        if (!engine::FileSystem::Exists(folders.PrefsFile())) {
            continue;
        }
        engine::Runtime after(folders.Options());
        // Nobody knows how far the child came, so the upper bound is only a number out of reach;
        // what counts is that the record is whole.
        ExpectOneWholeGeneration(engine::Prefs::GetString(StoreKey), 1, 1 << 30);
    }
}

}  // namespace
