/*
 * Drives the save indicator through a real SaveLoadManager with a fake loader behind it, counting
 * its start and end events while the test world steps time. SetUp writes the content first, since
 * the manager builds the indicator from it, and installs the loader before SaveLoadUtility starts.
 */
#include "save/SaveLoadUIDisplay.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/ui/Image.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUtility.h"

namespace {

class SaveLoadUIDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteContent("Resources/SaveIndicator.json",
                           R"({"template": {"name": "SaveIndicator", "components": [
                                 {"type": "Image"}, {"type": "SaveLoadUIDisplay"}]}})");
        world.WriteContent("Resources/SaveLoadDataManager.json",
                           R"({"type": "SaveLoadDataManager", "fields": {"UseUIWhileSaving": true,
                                 "SaveLoadUIDisplayTime": 1, "SaveLoadUIDisplayTemplate": "SaveIndicator"}})");
        auto owned = std::make_unique<save_test::FakeSaveLoader>();
        SaveLoadManager::UseSaveLoader(std::move(owned));
        SaveLoadUtility::Initialize(nullptr);
        engine::GameObject* indicator =
            SaveLoadManager::Instance().GetGameObject()->FindChild("SaveIndicator");
        ASSERT_NE(indicator, nullptr);
        display = indicator->GetComponent<SaveLoadUIDisplay>();
        image = indicator->GetComponent<engine::Image>();
        ASSERT_NE(display, nullptr);
        display->OnStartSave.AddListener([this] { ++started; });
        display->OnEndSave.AddListener([this] { ++ended; });
    }

    engine::testing::TestWorld world;
    SaveLoadUIDisplay* display = nullptr;
    engine::Image* image = nullptr;
    int started = 0;
    int ended = 0;
};

TEST_F(SaveLoadUIDisplayTest, OneWriteBlinksAndReleasesOneSecondOfUnscaledTimeAfterItsResult) {
    // With game time stopped, only unscaled time can bring the release.
    engine::Time::SetTimeScale(0.0);
    SaveLoadUtility::ForceSave();
    world.Step(1);
    EXPECT_EQ(started, 1);
    world.Step(10);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_GT(image->color.a, 0.25f);
    // The result came in the frame of the write; the release follows it by the display time.
    world.RunFor(0.7);
    EXPECT_EQ(ended, 0);
    // 0.7 and 0.2 add up to 0.9 seconds; the steps taken before them supply the rest of the
    // display second.
    world.RunFor(0.2);
    EXPECT_EQ(ended, 1);
    const float alpha = image->color.a;
    world.Step(30);
    EXPECT_EQ(image->color.a, alpha) << "the blink stopped with the release";
    EXPECT_EQ(ended, 1);
}

TEST_F(SaveLoadUIDisplayTest, WritesInConsecutiveFramesGiveOneReleaseAfterTheLast) {
    SaveLoadManager::Save("First", 1);
    SaveLoadManager::Save("Second", 2);
    world.Step(2);
    EXPECT_EQ(started, 2);
    // Counted from the second write. A release timed separately for the first write would also
    // fall inside the 1.05 seconds and make the count 2.
    world.RunFor(0.95);
    EXPECT_EQ(ended, 0);
    world.RunFor(0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(SaveLoadUIDisplayTest, InitializeTwiceSubscribesOnce) {
    // The other tests see one start without calling Initialize, so the display is already
    // subscribed here and a second subscription would count the write twice.
    display->Initialize();
    SaveLoadUtility::ForceSave();
    world.Step(1);
    EXPECT_EQ(started, 1);
}

}  // namespace
