/*
 * Follows one failed save file from its report to its recovery. A folder at the file's path makes
 * writing fail, the answers to the message box start the retries, and removing the folder lets the
 * last retry succeed. Each step of the world gives the message and the retry a frame to take
 * effect.
 */
#include "save/FailedSaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"
#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "ui/MessageSystem.h"

namespace {

// A save file that could not be written shows the save-error message; its retry writes the same text, and
// a retry that fails again shows the message again.
TEST(FailedSaveFileTest, TheMessageShowsAndItsRetryWritesTheSameText) {
    engine::testing::TestWorld world;
    save_test::WriteSaveMessages(world);
    const std::string path = engine::FileSystem::Join(world.PersistentDataPath(), "VantrellE2_0.save");
    ASSERT_TRUE(engine::FileSystem::CreateFolder(path)) << "a folder where the file belongs";
    engine::LogCapture log;
    FailedSaveFile::Report(path, "the save text");
    world.Step(1);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "The save file " + path + " was not written, the player is told"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "MessageSystem :- Show Message UknownSaveError"));
    ASSERT_TRUE(MessageSystem::IsMessageWindowShown());

    // The false answer is the one that retries. The folder is still there, so this retry has to
    // fail.
    ASSERT_TRUE(message_box_test::Press(false));
    world.Step(1);
    EXPECT_TRUE(log.Contains("The save file " + path + " could not be written again: "));
    EXPECT_TRUE(MessageSystem::IsMessageWindowShown()) << "shown again";

    std::error_code ec;
    // The folder is empty, so a plain remove clears the path for the next retry.
    std::filesystem::remove(path, ec);
    ASSERT_TRUE(message_box_test::Press(false));
    world.Step(1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "The save file " + path + " is written"));
    EXPECT_EQ(engine::FileSystem::ReadText(path).ValueOr("<none>"), "the save text");
    // A retry that succeeds leaves no message behind.
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
}

}  // namespace
