// The demo's effects gallery: every effect of the scene runs for a minute of game time, and after their
// starts no frame allocates except those in which a cloud generator makes a cloud from its template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/AllocationCount.h"
#include "engine/FileSystem.h"
#include "engine/LogCapture.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace {

class EffectsGalleryTest : public episodes_test::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        for (const char* asset :
             {"VTL_Episode04/Effects/Cloud2", "VTL_Episode04/Effects/Cloud3", "VTL_Episode04/Effects/Cloud4A",
              "VTL_Episode04/Effects/Cloud4B", "VTL_Episode03/Effects/RainSheet"}) {
            const std::string path = std::string("Resources/") + asset + ".json";
            world.WriteContent(
                path, engine::FileSystem::ReadText(std::string(VANTRELL_SOURCE_DIR) + "/content/" + path)
                          .ValueOr(""));
        }
        Open("vtl_ep04_scenes", "[Ep04] Effects Gallery");
    }
    void Press(const std::string& button) {
        auto* b = Get<engine::Button>("Canvas/" + button);
        ASSERT_NE(b, nullptr) << button;
        b->Press();
    }
    std::size_t Clouds() const {
        std::size_t clouds = 0;
        for (const char* sky : {"Sky2", "Sky3", "Sky4"}) {
            clouds += Object(sky)->ChildCount();
        }
        return clouds;
    }
};

TEST_F(EffectsGalleryTest, EveryEffectRunsAMinuteAndOnlyCloudSpawnsAllocate) {
    engine::LogCapture log;
    for (const char* button : {"FadeInGhost", "FadeOutGhost", "StartFlicker", "SlowSparks", "SparksInFront",
                               "PauseRain", "PauseRain", "ResumeRain", "PauseRain4", "ResumeRain4",
                               "FlipSign", "LayRope", "SortLamp", "LayerLamp"}) {
        Press(button);
    }
    world.RunFor(5.0);
    // In the game the scene is reached by a scene change, which has destroyed the scene before: the
    // engine's lists of destroyed objects have their room. The same here, so that a cloud's end does
    // not grow them.
    for (int i = 0; i < 200; ++i) {
        engine::Object::Destroy(world.CreateObject("Before"));
    }
    world.Step();
    std::vector<int> allocatingFrames;
    int spawnFrames = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const std::size_t clouds = Clouds();
        const std::int64_t before = engine::AllocationCount::Count();
        engine::AllocationCount::Start();
        world.Step();
        engine::AllocationCount::Stop();
        const bool spawned = Clouds() > clouds;
        spawnFrames += spawned ? 1 : 0;
        if (engine::AllocationCount::Count() != before && !spawned) {
            allocatingFrames.push_back(frame);
        }
    }
    EXPECT_TRUE(allocatingFrames.empty())
        << allocatingFrames.size() << " frames, the first " << allocatingFrames.front();
    EXPECT_GE(spawnFrames, 7) << "clouds every 7.5 s";
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0u);

    // What the minute showed: the effects moved and changed their sprites.
    EXPECT_TRUE(Object("Splash")->ActiveSelf()) << "drops entered the drain";
    EXPECT_GT(Get<engine::ParticleSystem>("PathSparks")->ParticleCount(), 0u);
    EXPECT_EQ(Get<engine::SpriteRenderer>("Sorted")->sortingOrder, 7);
    EXPECT_LT(Object("Sign")->LocalScale().x, 0.0f);
    EXPECT_LT(Object("Train")->Position().y, 4.0f);
    EXPECT_NEAR(Get<engine::SpriteRenderer>("Ghosts/Ghost4")->color.a, 1.0f, 1e-6f);
}

}  // namespace
