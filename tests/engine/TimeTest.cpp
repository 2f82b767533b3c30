/*
 * Steps a virtual clock and checks what frames do to time and to component lifecycles. A step
 * moves the clock by a fixed frame time, a sixtieth of a second unless the world's options say
 * otherwise, so results do not depend on the machine's speed. The lifecycle tests use the same
 * steps to drive Start, Update and destruction.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(TimeTest, ScaledUnscaledAndRealTimeOnTheVirtualClock) {
    engine::testing::TestWorld world;
    world.Step(60);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    EXPECT_NEAR(engine::Time::ScaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 1.0, 1e-9);
    engine::Time::SetTimeScale(0.5);
    world.Step(60);
    EXPECT_NEAR(engine::Time::DeltaTime(), 1.0 / 120.0, 1e-12);
    EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-12);
    // The first second ran at full scale and the next at half: 1.0 + 0.5, while unscaled time
    // reaches 2.0.
    EXPECT_NEAR(engine::Time::ScaledTime(), 1.5, 1e-9);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 2.0, 1e-9);
    engine::Time::SetTimeScale(-1.0);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0) << "a negative scale stops time";
}

TEST(TimeTest, FrameTimeIsAnOptionOfTheWorld) {
    engine::testing::TestWorld::Options options;
    options.frameTime = 1.0 / 30.0;
    engine::testing::TestWorld world(options);
    world.RunFor(1.0);
    EXPECT_EQ(engine::Time::FrameCount(), 30);
}

class Lazy : public engine::Component {
public:
    std::vector<std::string> calls;

protected:
    void Start() override { calls.push_back("Start"); }
    void Update() override { calls.push_back("Update"); }
};

TEST(LifecycleTest, DisabledBeforeStartStartsWhenFirstEnabled) {
    engine::testing::TestWorld world;
    auto* lazy = world.CreateWith<Lazy>("L");
    // Disabled before any step, so Start has not had its chance yet.
    lazy->SetEnabled(false);
    world.Step(3);
    EXPECT_TRUE(lazy->calls.empty());
    lazy->SetEnabled(true);
    world.Step();
    lazy->SetEnabled(false);
    world.Step();
    lazy->SetEnabled(true);
    world.Step();
    // The first enabled frame gives Start and Update together, the disabled frames add nothing,
    // and the second enabling gives Update alone.
    EXPECT_EQ(lazy->calls, (std::vector<std::string>{"Start", "Update", "Update"})) << "Start runs once";
}

TEST(LifecycleTest, DestroyingAnotherComponentDuringUpdateIsSafe) {
    struct Killer : engine::Component {
        engine::Ref<engine::GameObject> victim;
        void Update() override {
            // Killer goes on updating after its victim is gone, so the reference must be checked
            // each frame.
            if (engine::GameObject* v = victim.Get()) {
                engine::Object::Destroy(v);
            }
        }
    };
    engine::testing::TestWorld world;
    auto* killer = world.CreateWith<Killer>("K");
    auto* lazy = world.CreateWith<Lazy>("L");
    killer->victim = lazy->GetGameObject();
    // A Ref can be asked after the destruction, when the plain pointer must no longer be used.
    engine::Ref<Lazy> ref(lazy);
    world.Step();
    EXPECT_FALSE(ref);
    world.Step(2);
}

}  // namespace
