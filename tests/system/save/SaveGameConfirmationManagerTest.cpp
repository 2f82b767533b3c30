/*
 * Checks that saving to an empty slot happens at once, while an occupied slot first asks through
 * the message box. The tests look at the slot's file on disk to see whether a save took place, and
 * delete it in between so that an old file cannot pass for a new one.
 */
#include "save/SaveGameConfirmationManager.h"

#include <gtest/gtest.h>

#include "adventure/Episode03.h"
#include "engine/FileSystem.h"
#include "engine/testing/TestWorld.h"
#include "system/ui/MessageBoxContent.h"
#include "ui/MessageSystem.h"

namespace {

class SaveGameConfirmationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message box content has to exist before a test opens the confirmation.
        message_box_test::WriteMessageBox(
            world, R"([{"Type": 9, "Title": "t", "Message": "m", "YesString": "yes", "NoString": "no"}])");
        world.CreateWith<Qv_Episode03::FrameworkSaveSystem>("SaveSystem");
        confirmation = world.CreateWith<SaveGameConfirmationManager>("Menu");
        slotFile = Qv_Episode03::FrameworkSaveSystem::GetSavePath(3);
    }

    engine::testing::TestWorld world;
    SaveGameConfirmationManager* confirmation = nullptr;
    std::string slotFile;
};

TEST_F(SaveGameConfirmationManagerTest, EmptySlotIsSavedAtOnce) {
    EXPECT_FALSE(SaveGameConfirmationManager::DoesFrameworkSaveExist(3));
    confirmation->ShowConfirmationMenu(3);
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    EXPECT_TRUE(engine::FileSystem::IsFile(slotFile));
    EXPECT_TRUE(SaveGameConfirmationManager::DoesFrameworkSaveExist(3));
}

TEST_F(SaveGameConfirmationManagerTest, OccupiedSlotAsksAndOnlyTheSecondAnswerSaves) {
    // The slot is empty at first, so this call saves and makes it occupied for the next one.
    confirmation->ShowConfirmationMenu(3);
    ASSERT_TRUE(engine::FileSystem::IsFile(slotFile));
    confirmation->ShowConfirmationMenu(3);
    ASSERT_TRUE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(MessageSystem::GetCurrentMessageType(), MessageSystemMessageType::SaveConfirmationNotification);
    // With the file gone, only a save writes it again.
    engine::FileSystem::Delete(slotFile);
    // The first answer closes the question without saving, so the deleted file stays away.
    ASSERT_TRUE(message_box_test::Press(true));
    EXPECT_FALSE(engine::FileSystem::IsFile(slotFile));
    // Any file makes the slot count as occupied, whatever it holds, so the menu asks again.
    engine::FileSystem::WriteText(slotFile, "old");
    confirmation->ShowConfirmationMenu(3);
    engine::FileSystem::Delete(slotFile);
    ASSERT_TRUE(message_box_test::Press(false));
    EXPECT_TRUE(engine::FileSystem::IsFile(slotFile));
}

}  // namespace
