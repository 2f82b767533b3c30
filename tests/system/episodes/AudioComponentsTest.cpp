/*
 * Checks the audio components by running them against simulated sources, clips, a mixer and the
 * global listener volume. Some tests build their objects directly, while the soundtrack and fader
 * tests write scenes as JSON and load them, which needs the component types to be registered
 * first. Playback is judged by what the source reports, such as its play count, position and last
 * one-shot clip, and by exact log messages. Timed behaviour is read shortly before and after the
 * moment at which it should change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/Episode02.h"
#include "core/CoreTypes.h"
#include "engine/AudioListener.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"
#include "episodes/audio/SequentialAudioClipPlayer.h"
#include "episodes/audio/SetAudioMixerParameter.h"
#include "episodes/audio/ShuffledSFXPlayer.h"
#include "episodes/audio/VTLSoundSourceRandomizer.h"
#include "episodes/audio/ep01/LoopSound.h"
#include "episodes/audio/ep02/SceneFader.h"
#include "episodes/audio/ep02/VTLGlobalSoundtrackState.h"
#include "episodes/audio/ep02/VTLSoundtrackDataAdapter.h"

namespace {

using engine::LogLevel;

// Sets only the length and leaves the rest at its default. Each call returns a separate object,
// which matters where tests tell clips apart by pointer.
std::shared_ptr<engine::AudioClip> Clip(float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = length;
    return clip;
}

class AudioComponentsTest : public ::testing::Test {
protected:
    // The scene files name components by text, such as "VTL_Episode02.SceneFader", so the types
    // have to be registered before a scene is loaded.
    void SetUp() override {
        RegisterCoreTypes();
        episodes::RegisterEpisodeTypes();
    }
    engine::AudioSource* Source(const std::string& name, float length) {
        auto* source = world.CreateWith<engine::AudioSource>(name);
        source->clip = Clip(length);
        return source;
    }

    engine::testing::TestWorld world;
    // Declared after the world, so it is constructed after it and destroyed before it.
    engine::LogCapture log;
};

TEST_F(AudioComponentsTest, ASoundtrackResumesWhereItWasLeftAcrossSceneLoads) {
    ASSERT_TRUE(world.WriteScenes({{"Bay", R"({"objects": [
        {"name": "Store", "components": [{"type": "VTL_Episode02.VTLGlobalSoundtrackState"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "Clips/Bay"}},
            {"type": "VTL_Episode02.VTLSoundtrackDataAdapter", "fields": {"Soundtrack": 0}}]}]})"},
                                   {"Casino", R"({"objects": [
        {"name": "Store", "components": [{"type": "VTL_Episode02.VTLGlobalSoundtrackState"}]}]})"}}));
    // At 1000 samples a second, 3 s of playing equal 3000 samples, so the stored time and the
    // stored samples can be compared at a glance. The allowed 50 samples are the same 0.05 s as
    // the tolerance on the time.
    world.WriteContent("Resources/Clips/Bay.json",
                       R"({"type": "AudioClip", "fields": {"length": 120, "frequency": 1000}})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bay"));
    world.Step();
    auto* adapter = engine::Object::FindObjectOfType<VTL_Episode02::VTLSoundtrackDataAdapter>();
    ASSERT_NE(adapter, nullptr);
    adapter->LoadSoundtrackTimeAndPlayIt();
    world.RunFor(3.0);
    adapter->SaveSoundtrackTimeAndStopIt();
    auto* store = VTL_Episode02::VTLGlobalSoundtrackState::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_NEAR(store->ShellsBayTime, 3.0f, 0.05f);
    EXPECT_NEAR(store->ShellsBaySamples, 3000, 50) << "both forms are stored";
    // The adapter's soundtrack number selects which pair of values is written, so the other
    // soundtrack must keep its zero.
    EXPECT_EQ(store->WestpawCasinoTime, 0.0f);

    ASSERT_TRUE(engine::SceneManager::LoadScene("Casino"));
    world.Step(2);
    // The store made in the first scene has to survive the load, as it holds the saved position.
    // Comparing pointers proves that it is the same object and not a new one with empty values.
    EXPECT_EQ(VTL_Episode02::VTLGlobalSoundtrackState::Instance(), store)
        << "the later store destroyed itself";
    EXPECT_EQ(engine::Object::FindObjectsOfType<VTL_Episode02::VTLGlobalSoundtrackState>().size(), 1u);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bay"));
    world.Step(2);
    // Looked up again because the earlier pointer belongs to the adapter of the scene that was
    // left. Only the store carries over between the loads.
    adapter = engine::Object::FindObjectOfType<VTL_Episode02::VTLSoundtrackDataAdapter>();
    adapter->LoadSoundtrackTimeAndPlayIt();
    const auto* music = adapter->myAudioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->GetTime(), 3.0f, 0.05f) << "resumed from the stored samples";
}

TEST_F(AudioComponentsTest, WithoutAStoreTheAdapterSaysSoAndStillPlays) {
    auto* source = Source("Music", 60.0f);
    auto* adapter = source->GetGameObject()->AddComponent<VTL_Episode02::VTLSoundtrackDataAdapter>();
    adapter->LoadSoundtrackTimeAndPlayIt();
    EXPECT_TRUE(source->IsPlaying());
    adapter->SaveSoundtrackTime();
    // One message comes from loading and one from saving, so both paths have to cope with the
    // absent store.
    EXPECT_EQ(log.Count(LogLevel::Info,
                        "MISSING VTLGlobalSoundtrackState Object in scene (it is ok if this is test mode)"),
              2u);
}

TEST_F(AudioComponentsTest, TheShuffleBagPlaysEachClipOncePerCycle) {
    auto* source = Source("Sfx", 1.0f);
    auto* player = source->GetGameObject()->AddComponent<VTL_Episode04::ShuffledSFXPlayer>();
    player->SFXSource = source;
    player->PlayOneShots = true;
    player->AudioClips = {Clip(1), Clip(2), Clip(3)};
    // The bag starts full, so the first draw already comes from a complete set of three.
    player->RemainingAudioClips = player->AudioClips;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<const engine::AudioClip*> played;
        for (int i = 0; i < 3; ++i) {
            player->PlaySFX();
            played.insert(source->LastOneShot().get());
        }
        // Three different pointers in three draws mean that no clip was repeated. The bag is
        // refilled as the last clip is drawn, so its size goes 2, 1, 3 over a cycle and is not
        // left at 0.
        EXPECT_EQ(played.size(), 3u) << "cycle " << cycle;
        EXPECT_EQ(player->RemainingAudioClips.size(), 3u) << "refilled after the last clip";
    }
    // Without one-shots the clip plays on the source itself, which is why IsPlaying is checked
    // here. The draw still comes from the bag and leaves 3 - 1 = 2.
    player->PlayOneShots = false;
    player->PlaySFX();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(player->RemainingAudioClips.size(), 2u);
}

TEST_F(AudioComponentsTest, TheSequentialPlayerGoesRoundItsClips) {
    auto* source = Source("Sfx", 1.0f);
    auto* player = source->GetGameObject()->AddComponent<SequentialAudioClipPlayer>();
    player->AudioSource = source;
    player->AudioClips = {Clip(1), Clip(2), Clip(3)};
    for (int i : {0, 1, 2, 0, 1}) {
        player->PlayNextAudioClip();
        EXPECT_EQ(source->LastOneShot(), player->AudioClips[static_cast<std::size_t>(i)]);
    }
}

TEST_F(AudioComponentsTest, TheMixerParameterIsSetOnListedPlatformsAtStartAndAlwaysWhenAsked) {
    world.WriteContent(
        "Resources/BuildSettings.json",
        R"({"type": "BuildSettings", "fields": {"CompressorPlatforms": [6], "CompressorTreshold": -12.5}})");
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->parameters = {{"Threshold", 0.0f}};
    auto* setter = world.CreateWith<SetAudioMixerParameter>("Mixer");
    setter->Mixer = mixer;
    setter->ParameterName = "Threshold";
    world.Step();
    // Starts at a value that is neither the mixer's 0 nor the configured -12.5, so a read that
    // wrote nothing would show.
    float value = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("Threshold", value));
    EXPECT_EQ(value, 0.0f) << "Android is not listed";
    // A direct call skips the platform list that held the start step back. The value -12.5 has an
    // exact binary form, so it can be compared without a tolerance.
    setter->SetParameter();
    ASSERT_TRUE(mixer->GetFloat("Threshold", value));
    EXPECT_EQ(value, -12.5f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Setting Threshold value on Mixer on -12.5 sucess = True"));
    // The mixer has no such parameter, so setting it fails. The failure shows only as False in the
    // log line.
    setter->ParameterName = "Unknown";
    setter->SetParameter();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Setting Unknown value on Mixer on -12.5 sucess = False"));
}

TEST_F(AudioComponentsTest, ALoopSoundStartsAfterItsDelayAndRepeatsAfterEachClip) {
    auto* source = Source("Bird", 2.0f);
    // Set on purpose so that the component has to turn it off. With looping left on, the source
    // would repeat the clip without the pause.
    source->loop = true;
    auto* loop = source->GetGameObject()->AddComponent<VTL_Episode01::LoopSound>();
    loop->InitialDelay = 1.0f;
    loop->LoopDelay = 3.0f;
    // The readings fall at 0.9, 1.1, 5.9 and 6.1 s. The first play is due at 1 s and the second at
    // 1 + 2 + 3 = 6 s, as the pause counts from the end of the clip.
    world.RunFor(0.9);
    EXPECT_EQ(source->PlayCount(), 0);
    EXPECT_FALSE(source->loop);
    world.RunFor(0.2);
    EXPECT_EQ(source->PlayCount(), 1);
    world.RunFor(4.8);  // 5.9 s: the clip's 2 s and the 3 s pause are not over
    EXPECT_EQ(source->PlayCount(), 1);
    world.RunFor(0.2);
    EXPECT_EQ(source->PlayCount(), 2);
}

TEST_F(AudioComponentsTest, TheRandomizerStartsWithinTheClip) {
    auto* source = Source("Rain", 0.5f);
    auto* randomizer = source->GetGameObject()->AddComponent<VTLSoundSourceRandomizer>();
    randomizer->TrackingType = SoundSourceRandomizationTypeEnum::TIME;
    randomizer->SetSounSourceToRandomPoint();
    EXPECT_TRUE(log.Has(LogLevel::Info, "RANDOM TIME: 0")) << "a clip under a second starts at 0";
    EXPECT_TRUE(source->loop && source->IsPlaying());
    source->clip = Clip(10.0f);
    randomizer->TrackingType = SoundSourceRandomizationTypeEnum::TIMESAMPLES;
    for (int i = 0; i < 20; ++i) {
        randomizer->SetSounSourceToRandomPoint();
        EXPECT_GE(source->GetTimeSamples(), 0);
        // A clip of 10 s at the default 44100 samples a second has 441000 samples. The last valid
        // position is one less, hence the strict comparison.
        EXPECT_LT(source->GetTimeSamples(), 441000);
    }
}

class SceneFaderTest : public AudioComponentsTest {
protected:
    // A scene holding a fader, listed or not in its own no-fade-in list.
    void OpenFaderScene(bool listed) {
        const std::string list = listed ? R"(["Room"])" : "[]";
        // ASSERT macros need a function returning void, so the fader is handed over through the
        // fixture's field instead of a return value.
        ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": [{"name": "Fader", "components": [
            {"type": "VTL_Episode02.SceneFader", "fields": {"ScenesWhereNOFadeIn": )" +
                                                    list + "}}]}]}"}}));
        ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
        world.Step();
        fader = engine::Object::FindObjectOfType<VTL_Episode02::SceneFader>();
        ASSERT_NE(fader, nullptr);
    }
    VTL_Episode02::SceneFader* fader = nullptr;
};

// Here the volume is still 0 when the fade-out first runs, so it ends within that frame and the
// next step can already raise the volume.
TEST_F(SceneFaderTest, InAListedSceneTheFadeInStartsOneFrameLater) {
    OpenFaderScene(true);
    EXPECT_FALSE(fader->IsFadingOutSound) << "the first frame's fade-out found the volume at 0";
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    world.Step();
    EXPECT_GT(engine::AudioListener::Volume(), 0.0f);
}

TEST_F(SceneFaderTest, TheFadeOutEndsAndTheSceneFadesIn) {
    OpenFaderScene(false);
    EXPECT_TRUE(fader->IsFadingOutSound) << "the wake step raised the volume above 0";
    const float woken = engine::AudioListener::Volume();
    world.Step();
    EXPECT_LT(engine::AudioListener::Volume(), woken) << "the fade-out goes first";
    // The volume must end at exactly 0 although repeated subtraction in single precision would
    // step past it, so the end of the fade cannot depend on hitting 0.
    ASSERT_TRUE(world.RunUntil([this] { return !fader->IsFadingOutSound; }, 20.0))
        << "single precision never lands on 0 exactly";
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "IsFadingOutSound: False"));
    world.RunFor(10.0);
    // The rise slows as it nears full volume. The expected values fit 1 - exp(-t / 10): about 0.63
    // after 10 s and about 0.95 after 30 s.
    EXPECT_NEAR(engine::AudioListener::Volume(), 0.63f, 0.01f);
    world.RunFor(20.0);
    EXPECT_NEAR(engine::AudioListener::Volume(), 0.95f, 0.01f);
    // Such a curve gets close to 1 only slowly, hence the long limit. Once the flag clears, the
    // volume must be exactly 1.
    ASSERT_TRUE(world.RunUntil([this] { return !fader->IsFadingInSound; }, 120.0));
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "IsFadingInSound: False"));
}

}  // namespace
