/*
 * Checks how preferences survive saving, failed and killed writes, and unreadable files, using
 * real files in the test world's data folder. The static calls act on the runtime's current
 * preferences object, so assigning a new one built on the same folder plays a fresh start that
 * reads the file again. Tests that check its messages open the log capture first, because the file
 * is read and reported on there. The last test leaves preferences aside and checks the removal of
 * leftover temporary files.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/testing/TestWorld.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The fault is shared by the whole process. Without this, one set by a test would still be in
    // force for the writes of the next.
    void TearDown() override { engine::FileSystem::SetWriteFaultForTesting(std::nullopt); }
    std::string PrefsFile() { return world.GetRuntime().GetPrefs().FilePath(); }
    engine::testing::TestWorld world;
};

TEST_F(PrefsTest, ValuesRoundTripThroughTheFile) {
    engine::Prefs::SetInt("FPSLimit", 2);
    engine::Prefs::SetString("SAVE_LOAD_UTILITY_SAVE_KEY", "<xml a=\"1\">\n  text;;</xml>");
    engine::Prefs::SetString("Empty", "");
    ASSERT_TRUE(engine::Prefs::Save());
    EXPECT_EQ(PrefsFile(), engine::FileSystem::Join(world.PersistentDataPath(), "prefs.json"));
    // Set but not saved: if the reload gave 4, the value would have come from memory, while 2
    // shows it came from the file.
    engine::Prefs::SetInt("FPSLimit", 4);
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_EQ(engine::Prefs::GetInt("FPSLimit"), 2);
    EXPECT_EQ(engine::Prefs::GetString("SAVE_LOAD_UTILITY_SAVE_KEY"), "<xml a=\"1\">\n  text;;</xml>");
    EXPECT_TRUE(engine::Prefs::HasKey("Empty"));
    EXPECT_FALSE(world.GetRuntime().GetPrefs().IsDirty());
}

TEST_F(PrefsTest, KindsHasDeleteAndDeleteAll) {
    // A key holds one value of one kind. Reading it as the other kind gives the caller's fallback,
    // not the number converted to "5".
    engine::Prefs::SetInt("k", 5);
    EXPECT_EQ(engine::Prefs::GetString("k", "fallback"), "fallback") << "an int key reads as no string";
    engine::Prefs::SetString("k", "text");
    EXPECT_EQ(engine::Prefs::GetInt("k", -1), -1) << "setting a string replaced the int";
    EXPECT_TRUE(engine::Prefs::HasKey("k"));
    engine::Prefs::DeleteKey("k");
    EXPECT_FALSE(engine::Prefs::HasKey("k"));
    engine::Prefs::SetInt("a", 1);
    engine::Prefs::SetString("b", "2");
    engine::Prefs::DeleteAll();
    EXPECT_FALSE(engine::Prefs::HasKey("a"));
    EXPECT_FALSE(engine::Prefs::HasKey("b"));
}

TEST_F(PrefsTest, QuitSavesPendingValues) {
    engine::Prefs::SetInt("AtQuit", 7);
    // Save is not called here: Quit and one step must be enough to bring the value to disk.
    engine::Application::Quit();
    world.Step();
    const base::Result<std::string> text = engine::FileSystem::ReadText(PrefsFile());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("AtQuit"), std::string::npos);
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFileWholeAndReportsTheError) {
    engine::Prefs::SetString("key", "old value");
    ASSERT_TRUE(engine::Prefs::Save());
    const std::string before = engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>");
    engine::Prefs::SetString("key", std::string(4096, 'n'));
    // Set after the first save, which has to succeed to leave an old file to compare with.
    engine::FileSystem::SetWriteFaultForTesting(engine::FileSystem::WriteFault{100});
    engine::LogCapture log;
    const engine::Status status = engine::Prefs::Save();
    EXPECT_FALSE(status);
    EXPECT_NE(status.Message().find(std::string(engine::Prefs::kFileName)), std::string::npos)
        << status.Message();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0u) << "the caller reports the failure";
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>"), before);
    EXPECT_EQ(engine::FileSystem::List(world.PersistentDataPath()).size(), 1u) << "no temporary file is left";
    EXPECT_TRUE(world.GetRuntime().GetPrefs().IsDirty()) << "the values still wait for a good write";
}

TEST_F(PrefsTest, WriteKilledMidwayLeavesTheOldFileWhole) {
    engine::Prefs::SetString("key", "old value");
    ASSERT_TRUE(engine::Prefs::Save());
    const std::string before = engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>");
    // The child gets a copy of the process, so the new value and the fault set there do not reach
    // the parent. The two share just the files on disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Prefs::SetString("key", std::string(8192, 'n'));
        engine::FileSystem::SetWriteFaultForTesting(
            engine::FileSystem::WriteFault{1000, engine::FileSystem::WriteFault::Mode::Exit});
        // The fault is expected to end the process inside this call. Were the write to get
        // through, the exit code would be 0 instead of the 3 checked below. Leaving by _exit also
        // keeps the child from running further tests or the fixture's cleanup.
        engine::Prefs::Save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code has a meaning just after a normal exit, so death by a signal is ruled out
    // first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the child died inside the write";
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>"), before);
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_EQ(engine::Prefs::GetString("key"), "old value");
}

struct UnreadableCase {
    const char* label;
    std::string text;
    const char* reason;  // part of the logged error
    bool keepsTheRest;   // the values that are fine are read
};

TEST_F(PrefsTest, UnreadableFilesAreKeptAsideWithTheReasonAndNothingIsReadWrong) {
    // Two levels are allowed, the outer object and a group such as "ints", so an array inside
    // "ints" is a third and is refused. 4294967297 is 2^32 + 1 and would wrap to 1; -2147483649
    // would wrap to 2147483647. Broken structure loses the whole file, a single bad value just
    // itself.
    const UnreadableCase cases[] = {
        {"truncated", R"({"ints": {"a": 1)", "malformed JSON", false},
        {"not an object", "[1, 2]", "not an object", false},
        {"nested deep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 2", false},
        {"value nested", R"({"ints": {"a": [1]}})", "nested deeper than 2", false},
        {"too large", std::string(engine::Prefs::kMaxFileBytes + 1, '['), "larger than", false},
        {"beyond 32 bits", R"({"ints": {"a": 4294967297, "ok": 3}})", "'a' is not a 32-bit integer", true},
        {"below 32 bits", R"({"ints": {"a": -2147483649, "ok": 3}})", "'a' is not a 32-bit integer", true},
        {"fraction", R"({"ints": {"a": 1.5, "ok": 3}})", "'a' is not a 32-bit integer", true},
        {"string of another kind", R"({"strings": {"a": 7, "ok": "x"}, "ints": {"ok": 3}})",
         "'a' is not a string", true},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Frees the plain .bad name, which the previous case took. Otherwise this copy would get a
        // numbered name and the check below would read the older one.
        engine::FileSystem::Delete(PrefsFile() + ".bad");
        ASSERT_TRUE(engine::FileSystem::WriteText(PrefsFile(), c.text));
        engine::LogCapture log;
        world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
        ASSERT_EQ(log.CountAt(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.reason)) << log.Entries().front().message;
        EXPECT_TRUE(log.Contains(PrefsFile()));
        EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile() + ".bad").ValueOr("<none>"), c.text)
            << "kept aside whole";
        EXPECT_FALSE(engine::Prefs::HasKey("a"));
        EXPECT_EQ(engine::Prefs::HasKey("ok"), c.keepsTheRest);
    }
}

TEST_F(PrefsTest, EveryEarlierCopyOfAnUnreadableFileIsKept) {
    // Each round loads an unreadable file and then saves a good one over it, so the copy is the
    // sole place where the text lives on. The first takes .bad, and the later ones, differing from
    // it, take .bad.1 and .bad.2.
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_TRUE(engine::FileSystem::WriteText(PrefsFile(), text));
        engine::LogCapture log;
        world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
        ASSERT_TRUE(engine::Prefs::Save());
    }
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile() + ".bad").ValueOr("<none>"), "first");
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile() + ".bad.1").ValueOr("<none>"), "second");
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile() + ".bad.2").ValueOr("<none>"), "third");
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedAndTheOldValueStays) {
    ASSERT_TRUE(engine::Prefs::SetString("name", "Zoë"));
    ASSERT_TRUE(engine::Prefs::Save());
    const std::string before = engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>");
    engine::LogCapture log;
    // In UTF-8, 0xEB opens a three-byte sequence that is not completed here, 0xFF never occurs,
    // and 0xC0 0xAF is an overlong form of '/'. Keys are checked as well as values, also when the
    // value is an int.
    EXPECT_FALSE(engine::Prefs::SetString("name", "Zo\xEB"));
    EXPECT_FALSE(engine::Prefs::SetString("bad\xFFkey", "text"));
    EXPECT_FALSE(engine::Prefs::SetInt("bad\xC0\xAFkey", 1));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 3u);
    EXPECT_EQ(engine::Prefs::GetString("name"), "Zoë");
    // A refused call changes nothing, not even the dirty flag, so the save that follows writes the
    // same bytes as before.
    EXPECT_FALSE(world.GetRuntime().GetPrefs().IsDirty());
    ASSERT_TRUE(engine::Prefs::Save());
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>"), before);
}

TEST_F(PrefsTest, AnUnreadableFileFoundAtEveryStartIsKeptOnce) {
    ASSERT_TRUE(engine::FileSystem::WriteText(PrefsFile(), "unreadable"));
    // Nothing is saved between starts, so the same file is met three times. The first start makes
    // the copy; the next two find equal text in .bad and name it instead of adding another.
    for (int start = 0; start < 3; ++start) {
        engine::LogCapture log;
        world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
        EXPECT_TRUE(log.Contains("the old file is kept as " + PrefsFile() + ".bad")) << start;
        EXPECT_EQ(log.Contains("(by an earlier start)"), start > 0) << start;
    }
    EXPECT_EQ(engine::FileSystem::List(world.PersistentDataPath()).size(), 2u) << "prefs.json and one copy";
    // A copy further down the row counts as well.
    ASSERT_TRUE(engine::FileSystem::WriteText(PrefsFile(), "another"));
    // This text differs from .bad, so the start makes .bad.1. The next start matches .bad.1 and
    // adds nothing, which leaves prefs.json and two copies.
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    ASSERT_TRUE(engine::FileSystem::WriteText(PrefsFile(), "another"));
    engine::LogCapture log;
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_TRUE(log.Contains("kept as " + PrefsFile() + ".bad.1 (by an earlier start)"));
    EXPECT_EQ(engine::FileSystem::List(world.PersistentDataPath()).size(), 3u);
}

TEST_F(PrefsTest, ALinkThatLoopsIsReportedAndNeverWrittenOver) {
    // A link pointing at itself cannot be opened, so there is no content to keep aside, and Save
    // must refuse rather than replace the link.
    ASSERT_EQ(::symlink(PrefsFile().c_str(), PrefsFile().c_str()), 0);
    engine::LogCapture log;
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_TRUE(log.Contains(PrefsFile() + " is unreadable (not a readable file)"));
    EXPECT_TRUE(log.Contains("it will not be overwritten"));
    engine::Prefs::SetInt("a", 1);
    EXPECT_FALSE(engine::Prefs::Save());
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_symlink(PrefsFile(), ec)) << "the link is left as it was";
}

TEST_F(PrefsTest, TemporaryFilesOfKilledWritesGoAtTheNextStartOnlyForTheTargetsGiven) {
    // The child ends at once and is waited for, which leaves a process id that no running process
    // holds. Without the wait the ended child would still occupy its id.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    const std::string folder = engine::FileSystem::Join(world.PersistentDataPath(), "Saves");
    const std::string other = engine::FileSystem::Join(world.PersistentDataPath(), "other");
    const std::string deeper = engine::FileSystem::Join(folder, "deeper");
    for (const auto& each : {folder, other, deeper}) {
        ASSERT_TRUE(engine::FileSystem::CreateFolder(each));
    }
    // Temporary names end in ".tmp-", the writer's process id and a number. The id tells a dead
    // writer's remains from a write that may still be under way, here this process's own.
    const std::string dead = "-" + std::to_string(child) + "-1";
    const std::string alive = "-" + std::to_string(::getpid()) + "-1";
    const std::vector<std::string> left = {PrefsFile() + ".tmp" + dead,
                                           engine::FileSystem::Join(folder, "Save_1.save.tmp" + dead)};
    const std::vector<std::string> kept = {
        PrefsFile() + ".tmp" + alive,
        engine::FileSystem::Join(folder, "notes.tmp-x-1"),
        engine::FileSystem::Join(folder, "notes.tmp" + dead + "b"),
        engine::FileSystem::Join(folder, "notes.txt.tmp" + dead),  // a name the targets do not hold
        engine::FileSystem::Join(other, "keep.tmp" + dead),        // a folder the targets do not name
        engine::FileSystem::Join(deeper, "Save_2.save.tmp" + dead),
        engine::FileSystem::Join(world.PersistentDataPath(), "Save_3.save.tmp" + dead),
    };
    for (const auto& file : left) {
        ASSERT_TRUE(engine::FileSystem::WriteText(file, "half"));
    }
    for (const auto& file : kept) {
        ASSERT_TRUE(engine::FileSystem::WriteText(file, "other"));
    }
    // A link to a folder is not followed, even where its name fits.
    ASSERT_EQ(
        ::symlink(other.c_str(), engine::FileSystem::Join(world.PersistentDataPath(), "Linked").c_str()), 0);
    std::vector<std::string> removed = engine::FileSystem::RemoveLeftoverTemporaryFiles(
        world.PersistentDataPath(), {"prefs.json", "Saves/*.save", "Linked/keep"});
    std::vector<std::string> expected = left;
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const auto& file : left) {
        EXPECT_FALSE(engine::FileSystem::Exists(file)) << file;
    }
    for (const auto& file : kept) {
        EXPECT_TRUE(engine::FileSystem::Exists(file)) << "not a left-over of a target: " << file;
    }
}

}  // namespace
