/*
 * Checks small engine services one by one: random numbers, animation curves, audio mixers, debug
 * counters and heap figures. The services are reached through static calls, so the tests that
 * depend on engine state keep a TestWorld alive while they run. The mixer test also writes JSON
 * into that world and loads it back as resources.
 */
#include <gtest/gtest.h>

#include "engine/AnimationCurve.h"
#include "engine/AudioMixerSnapshot.h"
#include "engine/Debug.h"
#include "engine/Memory.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(RandomTest, SeededRunsRepeatAndStayInRange) {
    engine::testing::TestWorld world;
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(engine::Random::Range(2.0f, 3.0f));
    }
    // Replaying works because this seed option is the one the new world started from; any draw
    // between the reset and the loop below would shift the sequence.
    engine::Random::InitState(world.GetRuntime().Options().randomSeed);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine::Random::Range(2.0f, 3.0f), first[i]);
    }
    for (int i = 0; i < 1000; ++i) {
        // The integer overload leaves out its upper bound, so only 0, 1 and 2 may appear.
        const int n = engine::Random::Range(0, 3);
        EXPECT_TRUE(n >= 0 && n < 3);
        const engine::Vector2 p = engine::Random::InsideUnitCircle();
        // The squared length is compared, with a little room for float rounding at the rim.
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0001f);
    }
    // An empty integer range gives its bound back.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST(AnimationCurveTest, EvaluatesBetweenAndClampsOutsideItsKeys) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 1.0f);
    const engine::AnimationCurve ease{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f) << "flat tangents ease in";
    EXPECT_FLOAT_EQ(engine::AnimationCurve{}.Evaluate(0.3f), 0.0f);
}

TEST(AudioMixerTest, ParametersAndSnapshotsFromData) {
    engine::testing::TestWorld world;
    world.WriteContent("Resources/Audio/Master.json", R"({"type": "AudioMixer", "fields": {"parameters": [
        {"name": "musicVolume", "value": 0}, {"name": "masterVolume", "value": -10}]}})");
    world.WriteContent("Resources/Audio/Launcher.json", R"({"type": "AudioMixerSnapshot", "fields": {
        "mixer": "Audio/Master", "parameters": [{"name": "masterVolume", "value": 0}]}})");
    auto mixer = engine::Resources::Load<engine::AudioMixer>("Audio/Master");
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->SetFloat("musicVolume", -60.0f));
    // Setting a parameter the mixer's data does not declare is refused, not added.
    EXPECT_FALSE(mixer->SetFloat("sfxVolume", 0.0f));
    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("musicVolume", value));
    EXPECT_FLOAT_EQ(value, -60.0f);
    auto snapshot = engine::Resources::Load<engine::AudioMixerSnapshot>("Audio/Launcher");
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->mixer, mixer) << "the snapshot refers to the cached mixer";
    snapshot->TransitionTo(0.5f);
    // No frame is stepped after the transition, so the snapshot's 0 must replace -10 at once,
    // despite the half second asked for.
    EXPECT_TRUE(mixer->GetFloat("masterVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(mixer->CurrentSnapshot(), "Launcher");
}

TEST(DebugTest, DrawingAndBreaksAreCounted) {
    // Only the difference is compared, so lines drawn earlier in the process do not matter.
    const std::size_t lines = engine::Debug::LinesDrawn();
    engine::Debug::DrawRay({1, 2, 3}, {1, 0, 0}, {1, 0, 0, 1}, 2.0);
    EXPECT_EQ(engine::Debug::LinesDrawn(), lines + 1);
    // A ray ends at start plus direction: 1 + 1 = 2 across.
    EXPECT_EQ(engine::Debug::LastLine().end, (engine::Vector3{2, 2, 3}));
    engine::Debug::Break();
    EXPECT_EQ(engine::Debug::BreakCount(), 1u);
    engine::Memory::CollectGarbage();
    EXPECT_EQ(engine::Memory::CollectionCount(), 1u);
}

TEST(MemoryTest, ReservedBytesCountTheHeap) {
#ifdef VANTRELL_SANITIZE
    GTEST_SKIP() << "the address sanitizer's allocator reports no heap through mallinfo2";
#endif
    EXPECT_GT(engine::Memory::ReservedBytes(), 0u);
}

}  // namespace
