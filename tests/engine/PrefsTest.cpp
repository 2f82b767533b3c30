#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/testing/TestWorld.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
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
    engine::Prefs::SetInt("FPSLimit", 4);
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_EQ(engine::Prefs::GetInt("FPSLimit"), 2);
    EXPECT_EQ(engine::Prefs::GetString("SAVE_LOAD_UTILITY_SAVE_KEY"), "<xml a=\"1\">\n  text;;</xml>");
    EXPECT_TRUE(engine::Prefs::HasKey("Empty"));
    EXPECT_FALSE(world.GetRuntime().GetPrefs().IsDirty());
}

TEST_F(PrefsTest, KindsHasDeleteAndDeleteAll) {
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
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Prefs::SetString("key", std::string(8192, 'n'));
        engine::FileSystem::SetWriteFaultForTesting(
            engine::FileSystem::WriteFault{1000, engine::FileSystem::WriteFault::Mode::Exit});
        engine::Prefs::Save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the child died inside the write";
    EXPECT_EQ(engine::FileSystem::ReadText(PrefsFile()).ValueOr("<none>"), before);
    world.GetRuntime().GetPrefs() = engine::Prefs(world.PersistentDataPath());
    EXPECT_EQ(engine::Prefs::GetString("key"), "old value");
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string file = PrefsFile();
    ASSERT_TRUE(engine::FileSystem::WriteText(file, "{\"ints\": {\"a\": 1"));
    engine::LogCapture log;
    engine::Prefs prefs(world.PersistentDataPath());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(engine::FileSystem::IsFile(file + ".bad"));
}

}  // namespace
