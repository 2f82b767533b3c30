/*
 * Checks the bytes the Switch loader builds for a save, and the counter that limits how often it
 * writes. Each save adds three entries to the counter; too many recent entries withdraw the write
 * permission, and it returns when old ones expire. Listeners hear only of changes.
 */
#include "save/NintendoSwitchSaveLoader.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

TEST(NintendoSwitchSaveLoader, PayloadIsVersionLengthAndText) {
    EXPECT_EQ(NintendoSwitchSaveLoader::BuildPayload("abc"),
              (std::vector<std::uint8_t>{1, 0, 0, 0, 3, 'a', 'b', 'c'}));
    // Lengths past 127 take more 7-bit groups, lowest first.
    const std::vector<std::uint8_t> long_ = NintendoSwitchSaveLoader::BuildPayload(std::string(300, 'x'));
    ASSERT_EQ(long_.size(), 4u + 2u + 300u);
    // 300 is 2 * 128 + 44. The low group 44 (0x2C) comes first with its high bit set to say that
    // more follows, which gives 0xAC, and then comes 2.
    EXPECT_EQ(long_[4], 0xAC);
    EXPECT_EQ(long_[5], 0x02);
    EXPECT_EQ(NintendoSwitchSaveLoader::GetFilePath("MySave", "KEY"), "MySave:/KEY");
}

TEST(NintendoSwitchWriteCounter, TenthWriteWithdrawsPermissionUntilEntriesExpire) {
    engine::testing::TestWorld world;
    NintendoSwitchWriteCounter counter;
    std::vector<bool> told;
    counter.Initialize([&](bool value) { told.push_back(value); });
    for (int i = 0; i < 9; ++i) {
        counter.AddWriteRequest(3);
    }
    EXPECT_EQ(counter.WriteEntryCount(), 27);
    EXPECT_TRUE(counter.HasPermission);
    // Sets the tenth write a second apart from the first nine, so that the two groups expire at
    // different times.
    world.RunFor(1.0);
    counter.AddWriteRequest(3);
    EXPECT_EQ(counter.WriteEntryCount(), 30);
    EXPECT_FALSE(counter.HasPermission);
    EXPECT_EQ(told, std::vector<bool>{false});
    // The first 27 entries are now 9.9 seconds old; the next 0.2 seconds take them to 10.1, while
    // the last three reach only 9.1.
    world.RunFor(8.9);
    counter.CustomUpdate();
    EXPECT_FALSE(counter.HasPermission) << "nothing is older than 10 seconds yet";
    world.RunFor(0.2);
    counter.CustomUpdate();
    // The 27 entries of the first second expired together; the permission came back once 28 or fewer
    // remained, and the last write's entries stay until they are 10 seconds old.
    EXPECT_EQ(counter.WriteEntryCount(), 3);
    EXPECT_TRUE(counter.HasPermission);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // Setting the value it already has tells nobody.
    counter.SetPermission(true);
    EXPECT_EQ(told.size(), 2u);
}

TEST(NintendoSwitchSaveLoader, EachSaveRegistersThreeEntriesAndReportsSuccess) {
    engine::testing::TestWorld world;
    NintendoSwitchSaveLoader loader;
    bool initialized = false;
    loader.Setup([&] { initialized = true; }, nullptr);
    EXPECT_TRUE(initialized);
    std::vector<bool> permission;
    loader.SubscribeToWritePermissionChange([&](bool value) { permission.push_back(value); });
    std::vector<SaveLoadResultType> results;
    for (int i = 0; i < 10; ++i) {
        loader.Save("KEY", "text", [&](SaveLoadResultType result) { results.push_back(result); });
    }
    EXPECT_EQ(loader.WriteCounter->WriteEntryCount(), 30);
    // The tenth save withdraws the permission and still succeeds itself.
    EXPECT_EQ(results, std::vector<SaveLoadResultType>(10, SaveLoadResultType::Success));
    EXPECT_FALSE(loader.GetSaveWritePermission());
    EXPECT_EQ(permission, std::vector<bool>{false});
    EXPECT_EQ(loader.ForceLoad("KEY"), std::nullopt);
    // A second set-up does nothing at all.
    bool again = false;
    loader.Setup([&] { again = true; }, nullptr);
    EXPECT_FALSE(again);
}

}  // namespace
