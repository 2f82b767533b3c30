/*
 * Tests the components that steer animators, sprite frames and swings, using small controllers
 * built in code in place of loaded ones. Components that read their settings when they wake are
 * added to an inactive object, filled in, and started by activating it. The shared fixture
 * supplies the world and attaches animators, and the fixtures derived from it build slot machines
 * and pendulums with known frames and phases. Results are read from animator triggers, states and
 * speeds, from the sprite shown, or from the rotation, after the simulated time has been moved on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "episodes/animators/AnimatorControllerSwitcher.h"
#include "episodes/animators/AnimatorTriggerSetter.h"
#include "episodes/animators/NPCIdleBreaks.h"
#include "episodes/animators/VTLAnimatorManiupulator.h"
#include "episodes/animators/ep02/RaindropAnimatorScript.h"
#include "episodes/animators/ep02/SlotMachineAnimatorScript.h"
#include "episodes/animators/ep04/VTLCustomPendulumAnimator.h"

namespace {

// Every state named, each with a one-second clip, and every trigger a transition to the state of the
// same name from anywhere.
std::shared_ptr<engine::AnimatorController> Controller(const std::vector<std::string>& states,
                                                       const std::vector<std::string>& triggers = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& state : states) {
        controller->states.push_back({state, state, true, ""});
        controller->animationClips.push_back({state, 1.0f});
    }
    for (const std::string& trigger : triggers) {
        // The target state carries the trigger's name, so a caller must list that name among the
        // states too. Triggers left out of the list have no transition that could use them up,
        // which lets tests read them back with IsTriggerSet.
        controller->transitions.push_back({"", trigger, trigger});
    }
    return controller;
}

class AnimatorDriversTest : public ::testing::Test {
protected:
    engine::Animator* AnimatorOn(engine::GameObject* object,
                                 std::shared_ptr<engine::AnimatorController> controller) {
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }

    engine::testing::TestWorld world;
};

class SlotMachineTest : public AnimatorDriversTest {
protected:
    // Keeps the object inactive until the fields are set, because the machine picks its start
    // frame and shows a sprite on activation. The renderer is kept in the fixture for the tests to
    // read.
    VTL_Episode02::SlotMachineAnimatorScript* Machine(float extraDelay, std::vector<std::string> sprites) {
        engine::GameObject* object = world.CreateObject("Slot");
        object->SetActive(false);
        renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* machine = object->AddComponent<VTL_Episode02::SlotMachineAnimatorScript>();
        machine->AnimationSprites = std::move(sprites);
        machine->KeyFrameIndexes = {0};
        // Differs from the ordinary key frame 0, so the sprite shown at rest tells the outcomes
        // apart: "s0" after a normal spin, "s2" after a win.
        machine->SevenKeyFrameIndex = 2;
        machine->ExtraDelay = extraDelay;
        object->SetActive(true);
        return machine;
    }
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SlotMachineTest, SpinsRestsAndSpinsAgainOnItsOwnRhythm) {
    auto* machine = Machine(1.0f, {"s0", "s1", "s2", "s3"});
    EXPECT_EQ(machine->SlotStopTime, 5.0f);
    EXPECT_EQ(machine->IdleWaitTime, 5.0f);
    EXPECT_LT(machine->currentFrame, 3) << "the last sprite is never the start frame";
    // The limit of 10 s only guards against a machine that never stops; the expectation after it
    // checks the real moment.
    ASSERT_TRUE(world.RunUntil([&] { return !machine->IsMachinePlaying; }, 10.0));
    EXPECT_NEAR(engine::Time::ScaledTime(), 5.0, 0.1) << "spun 5 seconds, then landed on the key frame";
    EXPECT_EQ(renderer->sprite, "s0");
    // Together with the next run this reads 4.9 and 5.1 s after the stop, on either side of the 5
    // s rest.
    world.RunFor(4.9);
    EXPECT_FALSE(machine->IsMachinePlaying);
    world.RunFor(0.2);
    EXPECT_TRUE(machine->IsMachinePlaying) << "rested 5 seconds";
}

TEST_F(SlotMachineTest, AWinStopsOnceOnTheSevensAndStaysStill) {
    auto* machine = Machine(0.0f, {"s0", "s1", "s2", "s3"});
    world.RunFor(1.0);
    machine->StartSlotMachineWinSevens();
    ASSERT_TRUE(world.RunUntil([&] { return !machine->IsMachinePlaying; }, 10.0));
    EXPECT_EQ(renderer->sprite, "s2");
    EXPECT_FALSE(machine->WinSevens);
    // The rest in the test above took 5 s with an extra delay of 1, so 10 s leave ample room for
    // an unwanted restart to show.
    world.RunFor(10.0);
    EXPECT_FALSE(machine->IsMachinePlaying);
    EXPECT_EQ(renderer->sprite, "s2");
}

// Leaving out the last sprite as a start frame would leave nothing to choose from in a list of
// one, so this length is an edge case of its own. No frame is run: activation alone must have set
// the index and the sprite.
TEST_F(SlotMachineTest, ASingleSpriteStartsOnFrameZero) {
    auto* machine = Machine(0.0f, {"only"});
    EXPECT_EQ(machine->currentFrame, 0);
    EXPECT_EQ(renderer->sprite, "only");
}

class PendulumTest : public AnimatorDriversTest {
protected:
    void SetUp() override {
        engine::GameObject* engineObject = world.CreateObject("Scene");
        engineObject->AddComponent<Qv_Episode04::FrameworkServiceLocator>();
        locals = engineObject->AddComponent<Qv_Episode04::FrameworkLocalVariables>();
        // The cache is reached through a static call, not through this scene's objects. Clearing
        // it once the locator and the variables exist makes the next lookup start from them.
        Qv_Episode04::FrameworkServiceLocator::ClearCache();
    }
    VTL_Episode04::VTLCustomPendulumAnimator* Pendulum() {
        engine::GameObject* object = world.CreateObject("Pendulum");
        object->SetActive(false);
        auto* pendulum = object->AddComponent<VTL_Episode04::VTLCustomPendulumAnimator>();
        // Lowest angle, highest angle and seconds per swing. Phase 0 goes between -20 and 20
        // degrees in 2 s, phase 1 between -10 and 10 in 1 s.
        pendulum->PendulumAnimationPhaseDataList = {{-20.0f, 20.0f, 2.0f}, {-10.0f, 10.0f, 1.0f}};
        object->SetActive(true);
        return pendulum;
    }
    // The tests compare this with negative angles, so they rely on the rotation being reported
    // with its sign: -20 must not come back as 340.
    static float Z(const VTL_Episode04::VTLCustomPendulumAnimator* p) {
        return p->GetGameObject()->EulerAngles().z;
    }

    Qv_Episode04::FrameworkLocalVariables* locals = nullptr;
};

TEST_F(PendulumTest, WithoutASlowDownPhaseZeroSwingsForEver) {
    auto* pendulum = Pendulum();
    world.RunFor(0.5);
    EXPECT_NEAR(Z(pendulum), 20.0f, 0.7f) << "out to the maximum in a quarter of the phase";
    // Now at 1.5 s, three quarters through the 2 s swing, where it reaches the minimum. The run
    // after this ends at 10 s, after five full swings.
    world.RunFor(1.0);
    EXPECT_NEAR(Z(pendulum), -20.0f, 1.4f);
    world.RunFor(8.5);
    EXPECT_EQ(pendulum->_currentPendulumAnimationPhaseIndex, 0);
    EXPECT_NE(pendulum->_currentPendulumState, VTL_Episode04::PendulumState::Stopped);
    EXPECT_LT(std::abs(Z(pendulum)), 25.0f) << "each swing stays within its bounds";
}

TEST_F(PendulumTest, ASlowDownFinishesTheSwingSwingsEachLaterPhaseOnceAndStopsForGood) {
    auto* pendulum = Pendulum();
    // The slow-down is asked for in the middle of the first swing. The readings then fall at 1.9
    // s, still in phase 0, at 2.2 s, in phase 1, and at 3.3 s, after the single swing of phase 1
    // has ended at about 3 s.
    world.RunFor(1.0);
    pendulum->TriggerAnimationSlowdown();
    world.RunFor(0.9);
    EXPECT_EQ(pendulum->_currentPendulumAnimationPhaseIndex, 0) << "the current swing is finished first";
    world.RunFor(0.3);
    EXPECT_EQ(pendulum->_currentPendulumAnimationPhaseIndex, 1);
    world.RunFor(1.1);
    EXPECT_EQ(pendulum->_currentPendulumState, VTL_Episode04::PendulumState::Stopped);
    // The stop is recorded in the scene's local variables, outside the pendulum itself. That
    // record is what the second pendulum below can find.
    EXPECT_TRUE(locals->GetBooleanValue(7));
    const float still = Z(pendulum);
    world.RunFor(1.0);
    EXPECT_EQ(Z(pendulum), still);

    Qv_Episode04::FrameworkServiceLocator::ClearCache();
    auto* again = Pendulum();
    world.Step();
    EXPECT_EQ(again->_currentPendulumState, VTL_Episode04::PendulumState::Stopped)
        << "a later visit finds it still";
}

TEST_F(AnimatorDriversTest, TalkEndIsTriggeredOnceWhenTheTalkingStopsInTheTalkState) {
    for (const char* state : {"talk", "walk"}) {
        SCOPED_TRACE(state);
        engine::GameObject* object = world.CreateObject("Sharky");
        auto* npc = object->AddComponent<Qv_Episode03::FrameworkNPC>();
        // "talkEnd" gets no transition here, so once set it stays readable until the test resets
        // it.
        engine::Animator* animator = AnimatorOn(object, Controller({"walk", "talk", "idle"}));
        object->AddComponent<Qv_Episode03::SharkyAnimatorManipulator>();
        npc->isTalking = true;
        // Lets the manipulator see the NPC talking first, because the trigger depends on the
        // change from talking to silent.
        world.Step(2);
        animator->Play(state);
        npc->isTalking = false;
        world.Step();
        // The conversion to std::string makes this compare the text; two const char pointers would
        // be compared by address.
        EXPECT_EQ(animator->IsTriggerSet("talkEnd"), std::string(state) == "talk");
        // Clears the trigger so that the three frames after it show whether it is set a second
        // time.
        animator->ResetTrigger("talkEnd");
        world.Step(3);
        EXPECT_FALSE(animator->IsTriggerSet("talkEnd"));
    }
}

TEST_F(AnimatorDriversTest, IdleBreaksWaitTheirIntervalAndStartOneWaitAtATime) {
    engine::GameObject* object = world.CreateObject("Lifty");
    object->AddComponent<Qv_Episode04::FrameworkNPC>();
    engine::Animator* animator = AnimatorOn(object, Controller({"idle", "smoke_loop"}));
    auto* breaks = object->AddComponent<Qv_Episode04::LiftyWorkofskyAnimatorManipulator>();
    // Equal limits take chance out of the wait, so the trigger must be unset 1.9 s after the first
    // step and set at 2.1 s.
    breaks->BlinkIntervalMin = breaks->BlinkIntervalMax = 2.0f;
    world.Step();
    EXPECT_TRUE(breaks->idleStartRegistered);
    world.RunFor(1.9);
    EXPECT_FALSE(animator->IsTriggerSet("idle1"));
    world.RunFor(0.2);
    EXPECT_TRUE(animator->IsTriggerSet("idle1"));
}

TEST_F(AnimatorDriversTest, RandomTriggersFireWithinTheirInterval) {
    engine::GameObject* object = world.CreateObject("Bird");
    object->SetActive(false);
    engine::Animator* animator = AnimatorOn(object, Controller({"idle", "flap"}, {"flap"}));
    auto* setter = object->AddComponent<VTL_Episode02::AnimatorTriggerSetter>();
    setter->PossibleTriggerParameters = {"flap"};
    std::vector<double> fired;
    // Added while the object is still inactive, so no entry into the state is missed. Each entry
    // stores the time at which it happened.
    animator->onStateEntered.AddListener([&fired](const std::string& state) {
        if (state == "flap") {
            fired.push_back(engine::Time::ScaledTime());
        }
    });
    object->SetActive(true);
    world.RunFor(30.0);
    // With the longest gap of 5 s, 30 s give 30 / 5 = 6 triggers.
    ASSERT_GE(fired.size(), 6u);
    double last = 0.0;
    for (double at : fired) {
        // The first gap is measured from time 0, so the wait before the first trigger is held to
        // the same limits as the later ones.
        EXPECT_GE(at - last, 2.5 - 0.05);
        EXPECT_LE(at - last, 5.0 + 0.05);
        last = at;
    }
}

TEST_F(AnimatorDriversTest, TheSwitcherRestoresTheControllerItReplacedLast) {
    engine::GameObject* object = world.CreateObject("Door");
    auto first = Controller({"closed"});
    engine::Animator* animator = AnimatorOn(object, first);
    auto* switcher = object->AddComponent<VTL_Episode04::AnimatorControllerSwitcher>();
    switcher->MyAnimator = animator;
    switcher->Animatorcontroller = Controller({"open"});
    switcher->SwitchAnimatorController();
    EXPECT_EQ(animator->CurrentStateName(), "open");
    switcher->SwitchBackToOriginalAnimatorController();
    EXPECT_EQ(animator->runtimeAnimatorController, first);
    switcher->SwitchAnimatorController();
    // The second switch remembers the controller it replaces, which by now is the new one. Going
    // back therefore ends on that one and no longer on the first.
    switcher->SwitchAnimatorController();
    switcher->SwitchBackToOriginalAnimatorController();
    EXPECT_EQ(animator->runtimeAnimatorController, switcher->Animatorcontroller) << "two switches in a row";
}

TEST_F(AnimatorDriversTest, TheSlowDownEndsAtOrJustBelowZero) {
    engine::GameObject* object = world.CreateObject("Fan");
    object->SetActive(false);
    engine::Animator* animator = AnimatorOn(object, Controller({"spin"}));
    auto* slow = object->AddComponent<Qv_Episode03::VTLAnimatorManiupulator>();
    slow->Animator = animator;
    slow->startingSpeed = 1.0f;
    slow->SlowDownSeconds = 1.0f;
    object->SetActive(true);
    slow->StartSlowingDown();
    world.RunFor(0.5);
    EXPECT_NEAR(animator->speed, 0.5f, 0.03f);
    world.RunFor(1.0);
    EXPECT_FALSE(slow->_slowingDown);
    EXPECT_LE(animator->speed, 0.0f);
    // Speed falls by about 1/60, or 0.017, per frame, and the last step may pass zero by less than
    // that. The small negative remainder is accepted behaviour, so the speed is not expected to be
    // exactly 0.
    EXPECT_GT(animator->speed, -0.02f);
}

TEST_F(AnimatorDriversTest, ARaindropWithoutADelayStartsAtOnceAndWithoutItsClipChangesSpeedEveryOtherFrame) {
    engine::GameObject* object = world.CreateObject("Drop");
    object->SetActive(false);
    engine::Animator* animator = AnimatorOn(object, Controller({"fall"}));
    auto* drop = object->AddComponent<VTL_Episode02::RaindropAnimatorScript>();
    drop->IsRandomStartDelay = false;
    drop->FixedStartDelay = 0.0f;
    drop->SpeedDelta = 0.4f;  // never down at the minimum, so every change shows
    object->SetActive(true);
    EXPECT_EQ(drop->SpeedModifyDeltaTime, 0.0f) << "no clip has the name";
    world.Step();
    EXPECT_TRUE(drop->isAllreadyDelayed);
    EXPECT_TRUE(animator->IsEnabled());
    int changes = 0;
    float speed = animator->speed;
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        EXPECT_GE(animator->speed, 0.6f - 1e-6f);
        changes += animator->speed != speed ? 1 : 0;
        speed = animator->speed;
    }
    // With a change on every other frame, any 20 frames in a row hold ten of them, whichever frame
    // the count starts on.
    EXPECT_EQ(changes, 10);
}

}  // namespace
