// The engine pieces the scene effects stand on: rotations, particle systems, line renderers and tweens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/AllocationCount.h"
#include "engine/BoxCollider2D.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Quaternion.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/testing/TestWorld.h"

namespace {

// An angle given as 350 must come back as 350 and not as -10, though both mean the same turn.
TEST(QuaternionTest, EulerAnglesRoundTripAndTurnVectors) {
    struct Case {
        engine::Vector3 euler;
    };
    for (const Case c : {Case{{0, 0, 30}}, {{0, 0, 350}}, {{10, 20, 30}}, {{0, 90, 0}}, {{45, 0, 120}}}) {
        const engine::Vector3 back = engine::Quaternion::Euler(c.euler).EulerAngles();
        EXPECT_NEAR(back.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(back.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(back.z, c.euler.z, 1e-3f);
    }
    // A positive turn about z goes from the x axis towards the y axis.
    const engine::Vector3 turned = engine::Quaternion::Euler(0, 0, 90) * engine::Vector3{1, 0, 0};
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    // Turns about the same axis add up, 30 + 40 = 70, which checks the product without depending
    // on its order.
    const engine::Quaternion q = engine::Quaternion::Euler(0, 0, 30) * engine::Quaternion::Euler(0, 0, 40);
    EXPECT_NEAR(q.EulerAngles().z, 70.0f, 1e-3f);
}

TEST(QuaternionTest, ObjectsTurnTheirAxesAndPointsByTheirOwnRotationAndScale) {
    engine::testing::TestWorld world;
    engine::GameObject* parent = world.CreateObject("Parent");
    engine::GameObject* child = world.CreateObject("Child", parent);
    parent->SetLocalPosition({1, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    child->SetEulerAngles({0, 0, 45});
    // The child's own 45 degrees give (0.707, 0.707). Adding the parent's 90 would make it 135
    // degrees and turn x negative.
    const engine::Vector3 right = child->Right();
    EXPECT_NEAR(right.x, std::sqrt(0.5f), 1e-6f) << "the parent's rotation is not composed";
    EXPECT_NEAR(right.y, std::sqrt(0.5f), 1e-6f);
    const engine::Vector3 up = child->Up();
    EXPECT_NEAR(up.x, -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(up.y, std::sqrt(0.5f), 1e-6f);
    child->SetLocalScale({2, 1, 1});
    // Scale comes first, then the child's turn, then the position: (1, 0) becomes (2, 0), then
    // (1.414, 1.414), and the parent's offset of 1 gives (2.414, 1.414).
    const engine::Vector3 p = child->TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 1.0f + std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(p.y, std::sqrt(2.0f), 1e-5f);
}

TEST(QuaternionTest, ScenesGiveObjectsRotationAndScale) {
    engine::testing::TestWorld world;
    // Rotation is written in degrees for each axis. The negative x scale, a mirrored object, must
    // come through with its sign.
    ASSERT_TRUE(
        world.WriteScenes({{"S", R"({"objects": [{"name": "Turned", "rotation": {"x": 0, "y": 0, "z": 25},
                                             "scale": {"x": -1, "y": 2, "z": 1}}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("S"));
    world.Step();
    const engine::GameObject* turned = engine::GameObject::Find("Turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->EulerAngles().z, 25.0f, 1e-3f);
    EXPECT_EQ(turned->LocalScale(), (engine::Vector3{-1, 2, 1}));
}

TEST(ParticleSystemTest, EmitsByItsRateCarryingFractionsAndKillsAtTheEndOfLife) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Sparks");
    // The object stays inactive while the fields are set, so the system begins its run with these
    // values.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->emission.rateOverTime = engine::AnimationCurve::Constant(30.0f);
    system->main.startLifetime = 1.0f;
    system->main.startSpeed = engine::AnimationCurve::Constant(2.0f);
    // Without a shape the particles start at the system's own position, here the origin, which the
    // distance check below relies on.
    system->shape.enabled = false;
    object->SetActive(true);
    world.Step(2);
    // 30 a second at 60 frames a second is 0.5 a frame. Rounding each frame by itself would give
    // none or two, so the remainder has to be carried over.
    EXPECT_EQ(system->ParticleCount(), 1u) << "half a particle a frame";
    world.RunFor(3.0);
    // At 30 a second and a life of 1 s, births and deaths balance at about 30.
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 30.0, 1.0) << "a second of particles lives";
    for (const engine::Particle& p : system->Particles()) {
        // At a constant speed of 2 the distance from the origin is twice the age, so position and
        // age must advance together.
        ASSERT_NEAR(std::hypot(p.position.x, p.position.y), 2.0f * p.age, 1e-3f);
    }
    EXPECT_NEAR(system->Time(), 3.0 + 2.0 / 60, 1e-3);
    system->Pause(true);
    const float time = system->Time();
    world.Step(10);
    EXPECT_EQ(system->Time(), time) << "a paused system stands still";
    system->main.maxParticles = 0;
    // With a maximum of 0 the five extra particles are dropped, while those already alive stay.
    system->Emit({}, 5);
    EXPECT_NEAR(static_cast<double>(system->ParticleCount()), 30.0, 1.0) << "none beyond the maximum";
}

TEST(ParticleSystemTest, PlayAndPauseReachTheSystemsBelow) {
    engine::testing::TestWorld world;
    engine::GameObject* root = world.CreateObject("Rain");
    auto* top = root->AddComponent<engine::ParticleSystem>();
    // The object between the two has no particle system, so the calls must pass through it to
    // reach the lower one.
    auto* below = world.CreateObject("Drops", world.CreateObject("Layer", root))
                      ->AddComponent<engine::ParticleSystem>();
    top->Pause(true);
    EXPECT_TRUE(below->IsPaused());
    top->Play(false);
    EXPECT_TRUE(top->IsPlaying());
    EXPECT_TRUE(below->IsPaused()) << "without children only the system itself";
    top->Play(true);
    EXPECT_TRUE(below->IsPlaying());
}

TEST(LineRendererTest, CountsKeepTheirPointsAndIgnoreOutsideIndices) {
    engine::LineRenderer line;
    line.SetPositionCount(3);
    // Index 2 is the last valid one of three; index 3 is just outside and must be ignored without
    // growing the line.
    line.SetPosition(2, {1, 2, 3});
    line.SetPosition(3, {9, 9, 9});
    line.SetPositionCount(4);
    EXPECT_EQ(line.GetPosition(2), (engine::Vector3{1, 2, 3}));
    // The new point is zero, so the value written outside earlier was not kept for later.
    EXPECT_EQ(line.GetPosition(3), (engine::Vector3{}));
    // A negative count is taken as 0.
    line.SetPositionCount(-1);
    EXPECT_EQ(line.PositionCount(), 0);
}

TEST(TweenTest, EasesMeetTheirEnds) {
    // Each ease must start at 0 and end at 1, or a tween would jump at its beginning or miss its
    // target.
    for (engine::Ease ease :
         {engine::Ease::Linear, engine::Ease::InSine, engine::Ease::OutSine, engine::Ease::InOutSine,
          engine::Ease::InQuad, engine::Ease::OutQuad, engine::Ease::InOutQuad}) {
        EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f);
    }
    EXPECT_NEAR(engine::EaseValue(engine::Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    // An ease-in starts slowly, so at half the time it has gone less than half the way.
    EXPECT_LT(engine::EaseValue(engine::Ease::InSine, 0.5f), 0.5f);
}

TEST(TweenTest, ATweenMovesFromWhereItBeginsAfterItsDelayAndReportsItsEndOnce) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Drawer");
    object->SetPosition({2, 0, 0});
    engine::TweenConfig config;
    config.delay = 0.5f;
    config.Position({4, 2, 0});
    int ended = 0;
    const engine::TweenHandle tween =
        engine::Tweens::Create(*object, 1.0f, config, [&ended](engine::TweenHandle) { ++ended; });
    world.Step(10);
    EXPECT_EQ(object->Position().x, 2.0f) << "not added: it does not play";
    engine::Tweens::Add(tween);
    // 0.45 s is still within the delay of 0.5 s, so the object can be moved by hand before the
    // tween reads its start.
    world.RunFor(0.45);
    object->SetPosition({0, 0, 0});
    world.RunFor(0.55);
    // 1.0 s after adding, the tween is 0.5 s into its one second: halfway from (0, 0) to (4, 2) is
    // (2, 1). A start taken at creation, from x = 2, would give x = 3.
    EXPECT_NEAR(object->Position().x, 2.0f, 0.1f) << "from where the object was when the delay ended";
    EXPECT_NEAR(object->Position().y, 1.0f, 0.05f);
    world.RunFor(0.6);
    // The tween was due to end at 1.5 s and 1.6 s have passed. The comparison is exact, so the
    // last step has to land on the target.
    EXPECT_EQ(object->Position(), (engine::Vector3{4, 2, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(engine::Tweens::IsAlive(tween)) << "an ended tween is destroyed";
}

TEST(TweenTest, ReusedTweenSlotsAllocateNothing) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Drawer");
    engine::TweenConfig config;
    config.Position({1, 0, 0});
    int ended = 0;
    auto run = [&] {
        const engine::TweenHandle tween =
            engine::Tweens::Create(*object, 0.1f, config, [&ended](engine::TweenHandle) { ++ended; });
        engine::Tweens::Add(tween);
        // Eight frames are about 0.133 s, longer than the 0.1 s tween, so it has ended and its
        // slot is free before the next one is made.
        world.Step(8);
    };
    // One run before counting lets the tween storage make its first allocations, so the count
    // shows reuse alone.
    run();
    engine::AllocationCount::Reset();
    engine::AllocationCount::Start();
    for (int i = 0; i < 20; ++i) {
        run();
    }
    engine::AllocationCount::Stop();
    EXPECT_EQ(engine::AllocationCount::Count(), 0);
    // The uncounted first run and the 20 counted ones, which shows that the tweens really ran to
    // their end while nothing was allocated.
    EXPECT_EQ(ended, 21);
}

}  // namespace
