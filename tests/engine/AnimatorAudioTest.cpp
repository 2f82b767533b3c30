/*
 * Plays animators and an audio source through simulated frames of a test world and compares their
 * state with hand-worked times. The animator test drives one small controller by triggers, by a
 * clip running out and by direct calls, while a listener gathers the names of the states entered.
 * The audio test follows one source's position through pausing, ending and looping. Its steps
 * build on each other, so a changed duration shifts the later expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

namespace {

// Three states cover three ways on: "idle" loops, "wave" plays once and then goes to "idle", and
// "sit" has no clip. The transition with an empty source state can be taken from any state.
std::shared_ptr<engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->animationClips = {{"Idle", 2.0f}, {"Wave", 0.5f}};
    controller->states = {{"idle", "Idle", true, ""}, {"wave", "Wave", false, "idle"}, {"sit", "", true, ""}};
    controller->transitions = {{"idle", "wave", "hello"}, {"", "sit", "sit"}};
    return controller;
}

TEST(AnimatorTest, StatesFollowTriggersAndClipEndsAtTheAnimatorsSpeed) {
    engine::testing::TestWorld world;
    auto* animator = world.CreateObject("Npc")->AddComponent<engine::Animator>();
    std::vector<std::string> entered;
    animator->onStateEntered.AddListener([&entered](const std::string& state) { entered.push_back(state); });
    // The listener is added first because setting the controller enters "idle" at once, and that
    // entry is the first one expected in the list.
    animator->SetController(Controller());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    animator->SetTrigger("sit");
    animator->SetTrigger("hello");
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "wave") << "transitions are tried in the controller's order";
    EXPECT_TRUE(animator->IsTriggerSet("sit")) << "a trigger stays set until used";
    animator->ResetTrigger("sit");

    animator->speed = 0.5f;
    // At half speed 0.9 s of world time plays 0.45 s of the 0.5 s clip, hence a normalized time of
    // 0.9. The further 0.2 s passes the end at 1.0 s.
    world.RunFor(0.9);
    EXPECT_EQ(animator->CurrentStateName(), "wave") << "half speed doubles the clip's time";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f, 0.05f);
    world.RunFor(0.2);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    animator->SetEnabled(false);
    // A trigger set while disabled is kept, and the first step after enabling uses it.
    animator->SetTrigger("hello");
    world.Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "idle") << "a disabled animator stands still";
    animator->SetEnabled(true);
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    animator->Play("sit");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "wave", "idle", "wave", "sit"}));

    auto other = std::make_shared<engine::AnimatorController>();
    other->states = {{"run", "", true, ""}};
    // Only the field is assigned here, so the change is picked up by the next step.
    animator->runtimeAnimatorController = other;
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "run") << "a replaced controller starts from its first state";
    EXPECT_TRUE(animator->AnimationClips().empty());
}

TEST(AudioSourceTimeTest, PositionsRunInUnscaledTimeAndHoldWhilePaused) {
    engine::testing::TestWorld world;
    auto* source = world.CreateObject("Music")->AddComponent<engine::AudioSource>();
    source->clip = std::make_shared<engine::AudioClip>();
    source->clip->length = 4.0f;
    source->clip->frequency = 1000;
    source->SetTime(1.5f);
    source->Play();
    engine::Time::SetTimeScale(0.0);
    world.RunFor(1.0);
    // 1.5 s plus 1.0 s of unscaled time is 2.5 s, which at 1000 samples a second is sample 2500.
    EXPECT_NEAR(source->GetTime(), 2.5f, 0.02f) << "sound ignores the time scale";
    source->Pause();
    world.RunFor(1.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->GetTimeSamples(), 2500, 20);
    source->UnPause();
    // Only 1.5 s of the 4 s clip remain, so 1.6 s runs past the end, and the position returns to
    // 0.
    world.RunFor(1.6);
    EXPECT_FALSE(source->IsPlaying()) << "the clip has played to its end";
    EXPECT_EQ(source->GetTime(), 0.0f);
    source->loop = true;
    source->Play();
    // Play starts from 0 again, and 5 s in a 4 s loop leaves the position at 1 s.
    world.RunFor(5.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 1.0f, 0.02f) << "a looping clip wraps";
    source->Stop();
    EXPECT_EQ(source->GetTime(), 0.0f);
    engine::Time::SetTimeScale(1.0);
}

TEST(AudioListenerTest, TheVolumeIsOneForEachRun) {
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    engine::AudioListener::SetVolume(0.25f);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.25f);
}

}  // namespace
