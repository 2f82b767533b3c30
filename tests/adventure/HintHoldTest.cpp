/*
 * Checks how a held right mouse button becomes hint events and a hotspot's hint animation. The
 * fixture installs its own settings first, then creates a player input and one hotspot in a test
 * world. Queued button events reach the input as the world steps; the tests count the start and
 * end events it raises, while the hotspot's animator flag shows whether that hotspot took part.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "adventure/Episode01.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/testing/TestWorld.h"

namespace {

// Episode 1's copy with animated hotspot icons and one hotspot showing hints.
class HintHoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qv_Episode01::RegisterTypes();
        references = std::make_shared<Qv_Episode01::FrameworkReferences>();
        references->settingsManager = std::make_shared<Qv_Episode01::FrameworkSettingsManager>();
        auto& settings = *references->settingsManager;
        settings.hotspotIconDisplay = Qv_Episode01::FrameworkSettingsManager::HotspotIconDisplay::Animation;
        settings.hintAnimationTemplate = std::make_shared<engine::Template>(
            nlohmann::json::parse(R"({"name": "Hint", "components": [{"type": "Animator"}]})"), "test");
        // The loader captures this and reads the fixture's references, so TearDown has to remove
        // it before the fixture is destroyed.
        Qv_Episode01::FrameworkSeams::Get().resourcesLoad = [this](std::string_view path) {
            return path == "VTL_Episode01/References" ? references : nullptr;
        };
        Qv_Episode01::FrameworkHelpers::ClearReferences();
        input = world.CreateWith<Qv_Episode01::FrameworkPlayerInput>("Input");
        input->OnHintStart.AddListener([this] { ++starts; });
        input->OnHintEnd.AddListener([this] { ++ends; });
        hotspot = world.CreateWith<Qv_Episode01::FrameworkHotspot>("Door");
        hotspot->playHint = true;
        world.Step();
    }
    void TearDown() override {
        Qv_Episode01::FrameworkSeams::Reset();
        Qv_Episode01::FrameworkHelpers::ClearReferences();
    }

    bool Playing() const { return hotspot->HotspotHintAnimator->GetBool("IsPlayingHint"); }

    engine::testing::TestWorld world;
    std::shared_ptr<Qv_Episode01::FrameworkReferences> references;
    Qv_Episode01::FrameworkPlayerInput* input = nullptr;
    Qv_Episode01::FrameworkHotspot* hotspot = nullptr;
    int starts = 0;
    int ends = 0;
};

TEST_F(HintHoldTest, ALongRightButtonHoldShowsHintsUntilRelease) {
    // Playing reads through this animator, so the test cannot go on without it.
    ASSERT_TRUE(hotspot->HotspotHintAnimator);
    engine::Input::QueueMouseButton(1, true);
    // The two runs bracket the threshold: 1.4 seconds of holding raise nothing, 1.6 seconds in all
    // do.
    world.RunFor(1.4);
    EXPECT_EQ(starts, 0);
    world.RunFor(0.2);
    EXPECT_GT(starts, 0) << "raised every frame from the threshold on";
    EXPECT_TRUE(Playing());
    engine::Input::QueueMouseButton(1, false);
    world.Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(input->clickDuration, 0.0f);
    EXPECT_FALSE(Playing());
}

TEST_F(HintHoldTest, AShortClickOnlyEndsAndOtherHotspotsKeepTheirState) {
    hotspot->playHint = false;
    engine::Input::QueueMouseButton(1, true);
    world.RunFor(1.6);
    EXPECT_GT(starts, 0);
    EXPECT_FALSE(Playing()) << "a hotspot without hints never changes";
    hotspot->playHint = true;
    hotspot->GetGameObject()->SetLayer(3);
    world.Step();
    EXPECT_FALSE(Playing()) << "nor does one outside the hotspot layer";
    engine::Input::QueueMouseButton(1, false);
    world.Step(2);
    // The long hold has already raised an end, so the short click is measured as one more than
    // this count.
    const int endsAfterLongHold = ends;
    starts = 0;
    engine::Input::QueueMouseButton(1, true);
    // Three frames stay below the threshold, so no start is raised, yet the release still raises
    // an end.
    world.Step(3);
    engine::Input::QueueMouseButton(1, false);
    world.Step(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, endsAfterLongHold + 1);
}

}  // namespace
