/*
 * Checks effects that turn, bob, float, copy rotations and flip objects, by comparing their state
 * with values worked out for given times. The world advances in frames of 1/60 s, so tolerances
 * are mostly a few frames' worth of movement. Tests that need settings in place first take a held
 * object, add components, fill in the fields and then wake it. Some cases stop scaled time to
 * separate effects that follow game time from those that follow real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EffectsFixture.h"
#include "adventure/Episode04.h"
#include "engine/Time.h"
#include "episodes/effects/CopyRotation.h"
#include "episodes/effects/RotateTransform.h"
#include "episodes/effects/SineRotate.h"
#include "episodes/effects/UnscaledRotateZ.h"
#include "episodes/effects/VTLFlipObjectScript.h"
#include "episodes/effects/VTLFloatScript.h"
#include "episodes/effects/VTLObjectRotator.h"

namespace {

using effects_test::EffectsTest;

float ZAngle(const engine::GameObject& object) {
    return object.EulerAngles().z;
}

// With angles from 45 to 135, a factor of 0.5 gives 90. The sine starts there, peaks at a quarter
// period and bottoms at three quarters. The ramp starts at 45, still gives 135 exactly at its
// period of 2, and starts over after it: 2.5 leaves 0.5 of 2, a factor of 0.25, so 45 + 22.5 =
// 67.5. A period of 0 behaves as 0.01, which puts the peak at 0.0025.
TEST(SineRotateTest, TheSwingAndTheEpisodeOneRampGiveTheirAnglesAtGivenTimes) {
    struct Case {
        bool linear;
        float period;
        double t;
        float angle;
    };
    for (const Case c : {Case{false, 1, 0.0, 90},
                         {false, 1, 0.25, 135},
                         {false, 1, 0.75, 45},
                         {true, 2, 0.0, 45},
                         {true, 2, 1.0, 90},
                         {true, 2, 2.0, 135},
                         {true, 2, 2.5, 67.5f},
                         {true, 2, 3.0, 90},
                         {false, 0, 0.0025, 135},
                         {false, 0, 0.0075, 45}}) {
        VTL_Episode01::SineRotate rotate;
        rotate.UseLinear = c.linear;
        rotate.Period = c.period;
        const float angle = rotate.AngleStart + (rotate.AngleEnd - rotate.AngleStart) *
                                                    std::clamp(rotate.Factor(c.t), 0.0f, 1.0f);
        EXPECT_NEAR(angle, c.angle, 0.01f)
            << (c.linear ? "ramp" : "sine") << " period " << c.period << " at " << c.t;
    }
}

TEST_F(EffectsTest, SineRotateTurnsOnRealTimeWhileTheGameIsPaused) {
    engine::GameObject* object = world.CreateObject("Pendulum");
    object->AddComponent<VTL_Episode04::SineRotate>();
    // Scaled time stands still, so a swing of 45 degrees within these 15 frames can come from real
    // time alone.
    engine::Time::SetTimeScale(0.0);
    world.Step(15);  // 0.25 s of real time
    EXPECT_NEAR(ZAngle(*object), 135.0f, 0.5f);
    // The time scale is global, so it is put back for the tests that follow. The check above is an
    // EXPECT, which lets the test reach this line even when it fails.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(EffectsTest, ObjectRotatorReachesTheTopOfARiseOfTwoAfter115SecondsAndKnocksAtTheBottom) {
    engine::GameObject* object = Held("Barrel");
    auto* rotator = Add<Qv_Episode03::VTLObjectRotator>(object);
    // Equal limits leave no spread in the height, so the rise is 2 and its duration can be
    // predicted.
    rotator->DeltaMin = 2.0f;
    rotator->DeltaMax = 2.0f;
    rotator->speed = 1.0f;
    Wake(object);
    int frames = 0;
    // The cap of 600 frames, or 10 s, turns a phase that never ends into a failed check instead of
    // a hang.
    while (rotator->upPhase && frames < 600) {
        world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.15, 2.5 / 60);
    EXPECT_NEAR(object->Position().y, 2.0f, 0.08f);
    // The turning is tied to time and not to height: about 69 frames give about 69 degrees.
    EXPECT_NEAR(ZAngle(*object), 60.0f * frames / 60.0f, 0.5f) << "60 x speed degrees a second";
    // The frame count carries on from the rise, so the cap and the expected 2.3 s both cover the
    // whole cycle.
    while (!rotator->upPhase && frames < 1200) {
        world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 2.3, 5.0 / 60) << "the fall mirrors the rise";
    EXPECT_NEAR(object->Position().y, 0.0f, 0.08f);
}

TEST_F(EffectsTest, ObjectRotatorRunsItsKnockListAtEveryBottomAndOnlyWhileStarted) {
    auto* list = world.CreateObject("Knock")->AddComponent<Qv_Episode04::FrameworkActionList>();
    int knocks = 0;
    auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
    step->unityEvent.AddListener([&knocks] { ++knocks; });
    list->actions.push_back(std::move(step));
    engine::GameObject* object = Held("Barrel");
    auto* rotator = Add<VTL_Episode04::VTLObjectRotator>(object);
    rotator->DeltaMin = 1.0f;
    rotator->DeltaMax = 1.0f;
    rotator->PlayThumbleSoundAL = list;
    Wake(object);
    world.RunFor(4.0);
    // Four seconds hold 4 / 1.15 = 3.48 cycles, so three bottoms are reached and the fourth is
    // not.
    EXPECT_EQ(knocks, 3) << "a rise and fall of 1 takes 1.15 s";
    rotator->start = false;
    const engine::Vector3 at = object->Position();
    world.RunFor(2.0);
    // An exact comparison is right here, since a stopped rotator must not move the object at all.
    EXPECT_EQ(object->Position(), at);
    EXPECT_EQ(knocks, 3);
}

TEST_F(EffectsTest, FloatScriptMovesThroughItsPhasesHoldingOneFrameAtEachChange) {
    engine::GameObject* object = Held("Buoy");
    auto* script = Add<VTL_Episode04::VTLFloatScript>(object);
    // The phases move 1 along x and then 2 along y, taking 1 s each.
    script->Phases = {{{1, 0, 0}, 1.0f, false, 1.0f, false}, {{0, 1, 0}, 2.0f, false, 1.0f, false}};
    Wake(object);
    world.RunFor(2.0);
    EXPECT_EQ(object->Position(), (engine::Vector3{0, 0, 0})) << "nothing moves during the delay";
    // Two spare frames cover the held frame and rounding. The tight check on y shows that the
    // second phase has not begun to move the object.
    world.RunFor(1.0 + 2.0 / 60);
    EXPECT_NEAR(object->Position().x, 1.0f, 0.04f);
    EXPECT_NEAR(object->Position().y, 0.0f, 1e-5f);
    world.RunFor(1.0 + 2.0 / 60);
    EXPECT_NEAR(object->Position().y, 2.0f, 0.08f);
    world.RunFor(3.0 / 60);
    EXPECT_FALSE(script->Phases[1].IsExecuted) << "the flags were reset for the next cycle";
    // After the last phase the index returns to 0, so the script cycles instead of stopping.
    EXPECT_EQ(script->currentPhase, 0);
}

TEST_F(EffectsTest, FloatScriptReportsMissingPhasesAndMovesAZeroTimePhaseAtOnce) {
    engine::GameObject* empty = Held("Empty");
    Add<Qv_Episode03::VTLFloatScript>(empty)->StartingDelay = 0.0f;
    engine::GameObject* object = Held("Buoy");
    auto* script = Add<Qv_Episode03::VTLFloatScript>(object);
    script->StartingDelay = 0.0f;
    // The duration is 0, so the distance cannot be spread over time. The full 3 units are applied
    // once, and the second frame does not add them again.
    script->Phases = {{{0, 1, 0}, 3.0f, false, 0.0f, false}};
    Wake(empty);
    Wake(object);
    world.Step(2);
    EXPECT_EQ(object->Position().y, 3.0f);
}

TEST_F(EffectsTest, RotationsCopiesAndFlips) {
    engine::GameObject* fan = world.CreateObject("Fan");
    fan->AddComponent<RotateTransform>()->RotationSpeed = {0, 0, 60};
    engine::GameObject* vane = world.CreateObject("Vane");
    // The copy has to read its source after the source has turned, or the vane would lag one
    // frame, here 1 degree, behind the fan.
    vane->AddComponent<CopyRotation>()->Source = fan;
    engine::GameObject* clock = world.CreateObject("Clock");
    clock->AddComponent<UnscaledRotateZ>();
    world.RunFor(0.5);
    EXPECT_NEAR(ZAngle(*fan), 30.0f, 0.1f);
    EXPECT_NEAR(ZAngle(*vane), 30.0f, 0.1f) << "copied after the updates of the same frame";
    engine::Time::SetTimeScale(0.0);
    world.RunFor(0.5);
    EXPECT_NEAR(ZAngle(*fan), 30.0f, 0.1f) << "scaled time stands still";
    // The clock turned during both halves, 0.5 s running and 0.5 s paused, which makes 1 s and 90
    // degrees.
    EXPECT_NEAR(ZAngle(*clock), 90.0f, 0.2f) << "90 degrees a second on unscaled time";
    engine::Time::SetTimeScale(1.0);
    engine::GameObject* sign = world.CreateObject("Sign");
    sign->SetLocalScale({2, 3, 4});
    auto* flip = sign->AddComponent<VTLFlipObjectScript>();
    flip->FlipX();
    EXPECT_EQ(sign->LocalScale(), (engine::Vector3{-2, 3, 4}));
    // Flipping negates the current x scale, so a second flip restores it: 2, -2, 2. The other axes
    // keep their values.
    flip->FlipX();
    EXPECT_EQ(sign->LocalScale(), (engine::Vector3{2, 3, 4}));
}

}  // namespace
