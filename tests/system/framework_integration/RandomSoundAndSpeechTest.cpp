// Episode 1's random sound and random speech steps, drawn from a seeded random source.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/AudioSource.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "framework_integration/ep01/ActionSoundRandom.h"
#include "framework_integration/ep01/ActionSpeechRandom.h"
#include "framework_integration/ep01/VuvCharacter.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

using E = adventure::Ep<1>;
using Qv_Episode01::ActionSoundRandom;
using Qv_Episode01::ActionSpeechRandom;

// The clip carries a length and no samples; the length is what the timing tests below measure
// against.
std::shared_ptr<engine::AudioClip> Clip(float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = length;
    return clip;
}

// A world with one "Radio" object that carries both the audio source and the framework sound, so
// tests can drive the sound and read the result from the source.
class RandomWorld : public studio_test::StudioCopyWorld<E> {
public:
    RandomWorld() {
        // A fixed seed makes the draws repeat from run to run. The tests that expect every clip or
        // line to turn up within 20 or 30 draws rely on this instead of on luck.
        engine::Random::InitState(7);
        radio = world.CreateObject("Radio");
        source = radio->AddComponent<engine::AudioSource>();
        sound = radio->AddComponent<Qv_Episode01::FrameworkSound>();
    }
    // Each call makes a new action list with one step in it. The list itself is never started; the
    // tests call Run or Skip on the step directly.
    ActionSoundRandom& SoundStep() {
        auto* list = world.CreateWith<Qv_Episode01::FrameworkActionList>("Sounds");
        auto* step = Add<ActionSoundRandom>(*list);
        step->soundObject = sound;
        return *step;
    }
    engine::GameObject* radio = nullptr;
    engine::AudioSource* source = nullptr;
    Qv_Episode01::FrameworkSound* sound = nullptr;
};

TEST(ActionSoundRandomTest, EveryRunDrawsAClipAndNeverWaits) {
    RandomWorld copy;
    auto& step = copy.SoundStep();
    auto first = Clip(10.0f);
    auto second = Clip(10.0f);
    step.AudioClips = {first, second};
    // Even with waiting asked for, Run must return 0 and leave isRunning false, so a list would
    // move on at once.
    step.willWait = true;
    std::set<engine::AudioClip*> played;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(step.Run(), 0.0f);
        EXPECT_FALSE(step.isRunning);
        // The set holds raw pointers; first and second keep the clips alive until the comparison
        // after the loop.
        played.insert(copy.source->clip.get());
        EXPECT_EQ(copy.source->clip, step.audioClip);
    }
    EXPECT_EQ(played, (std::set<engine::AudioClip*>{first.get(), second.get()})) << "both clips are drawn";
    EXPECT_TRUE(copy.sound->IsPlaying());
}

TEST(ActionSoundRandomTest, AnEmptyListPlaysTheClipTheSoundHasAndNoSoundDoesNothing) {
    RandomWorld copy;
    auto held = Clip(5.0f);
    copy.source->clip = held;
    auto& step = copy.SoundStep();
    // With no clips to draw from, the step's own audioClip stays null and the source's clip is
    // left in place and played, instead of being overwritten with null.
    step.Run();
    EXPECT_EQ(step.audioClip, nullptr);
    EXPECT_EQ(copy.source->clip, held);
    EXPECT_TRUE(copy.source->IsPlaying());

    step.soundObject.Reset();
    // The source is stopped first; otherwise the earlier playback would hide whether this Run
    // started anything.
    copy.source->Stop();
    step.Run();
    EXPECT_FALSE(copy.source->IsPlaying());
}

TEST(ActionSoundRandomTest, IgnoreIfPlayingKeepsTheSameClipButNotAnother) {
    RandomWorld copy;
    auto& step = copy.SoundStep();
    auto only = Clip(10.0f);
    step.AudioClips = {only};
    step.ignoreIfPlaying = true;
    step.Run();
    copy.world.RunFor(1.0);
    ASSERT_TRUE(copy.source->IsPlaying());
    step.Run();
    // The first Run starts the 10 s clip at 0 s and the second comes at 1 s. At 10.5 s the clip
    // has ended; had the second Run restarted it, it would play until 11 s and the check would
    // fail.
    copy.world.RunFor(9.5);
    EXPECT_FALSE(copy.source->IsPlaying()) << "the drawn clip was playing: it was not started again";

    auto other = Clip(10.0f);
    copy.source->clip = other;
    copy.source->Play();
    // ignoreIfPlaying depends on which clip is playing, not just on the source being busy: here
    // the source plays another clip, so the drawn one takes over.
    step.Run();
    EXPECT_EQ(copy.source->clip, only) << "a different drawn clip replaces the playing one";
}

TEST(ActionSoundRandomTest, ASkippedOneShotPlaysNothingButALoopPlaysAFreshDraw) {
    RandomWorld copy;
    auto& step = copy.SoundStep();
    // A list of one clip makes the draw certain, so the clip can be checked by identity below.
    step.AudioClips = {Clip(3.0f)};
    step.Skip();
    EXPECT_FALSE(copy.source->IsPlaying());
    step.loop = true;
    // A loop would still be sounding after a skipped scene, so skipping starts it and also sets
    // the source to loop.
    step.Skip();
    EXPECT_TRUE(copy.source->IsPlaying());
    EXPECT_TRUE(copy.source->loop);
    EXPECT_EQ(copy.source->clip, step.AudioClips[0]);
}

TEST(ActionSoundRandomTest, MusicEndsTheOtherMusicAndStopCanReachTheChildren) {
    RandomWorld copy;
    auto* oldMusic = copy.world.CreateWith<Qv_Episode01::FrameworkSound>("OldMusic");
    oldMusic->soundType = Qv_Episode01::FrameworkSound::SoundType::Music;
    oldMusic->Play(true);
    copy.sound->soundType = Qv_Episode01::FrameworkSound::SoundType::Music;
    auto& step = copy.SoundStep();
    step.AudioClips = {Clip(3.0f)};
    // Starting a sound of type Music ends other music that is playing, although the step never
    // names "OldMusic".
    step.Run();
    EXPECT_FALSE(oldMusic->IsPlaying());
    EXPECT_TRUE(copy.sound->IsPlaying());

    // "Echo" is created as a child of the radio, which is how a Stop with affectChildren reaches
    // it.
    auto* child = copy.world.CreateWith<Qv_Episode01::FrameworkSound>("Echo", copy.radio);
    child->Play(true);
    step.soundAction = ActionSoundRandom::SoundAction::Stop;
    step.affectChildren = true;
    step.Run();
    EXPECT_FALSE(copy.sound->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

// Adds a list in which the speech step is followed by a MarkStep. The mark counts its runs, so
// next->runs tells whether the list has got past the speech step: 0 while it waits, 1 once it has
// finished.
class SpeechWorld : public RandomWorld {
public:
    SpeechWorld() {
        list = world.CreateWith<Qv_Episode01::FrameworkActionList>("Lines");
        step = Add<ActionSpeechRandom>(*list);
        next = Add<studio_test::MarkStep<E>>(*list);
        speaker = world.CreateWith<Qv_Episode01::FrameworkCharacter>("Dadiz");
        step->speaker = speaker;
    }
    // Dereferences the manager, so it must not be called after a test has reset it.
    Qv_Episode01::FrameworkSpeechManager& Speech() { return *references->speechManager; }

    Qv_Episode01::FrameworkActionList* list = nullptr;
    ActionSpeechRandom* step = nullptr;
    studio_test::MarkStep<E>* next = nullptr;
    Qv_Episode01::FrameworkCharacter* speaker = nullptr;
};

TEST(ActionSpeechRandomTest, TheDrawnLineIsTheLocaleTextOfARandomKey) {
    SpeechWorld copy;
    copy.step->SpeechLines = {{"5101", {}}, {"5102", {}}, {"5103", {}}};
    std::set<std::string> said;
    for (int i = 0; i < 30; ++i) {
        said.insert(copy.step->RandomSpeachLine().MessageText);
    }
    EXPECT_EQ(said, (std::set<std::string>{"5101", "5102", "5103"}));

    // Setting the seed again right before each draw puts the generator in the same state, so both
    // draws must agree.
    engine::Random::InitState(3);
    const std::string first = copy.step->RandomSpeachLine().MessageText;
    engine::Random::InitState(3);
    EXPECT_EQ(copy.step->RandomSpeachLine().MessageText, first) << "the same seed draws the same line";
}

TEST(ActionSpeechRandomTest, WithoutLinesTheCharacterSaysTheErrorText) {
    SpeechWorld copy;
    engine::LogCapture log;
    // An empty list of lines is logged as an error, and the same text becomes the spoken line, so
    // the gap shows up in the game as well.
    copy.list->Interact();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There are no message texts set."));
    const auto* dialog = Qv_Episode01::FrameworkServiceLocator::Dialog();
    ASSERT_EQ(dialog->speechList.size(), 1u);
    EXPECT_EQ(dialog->speechList[0]->log, "There are no message texts set.");
}

TEST(ActionSpeechRandomTest, ALineWithALongerClipWaitsForTheClip) {
    SpeechWorld copy;
    copy.step->SpeechLines = {{"5101", copy.sound}};
    // The sound plays whatever clip its source holds, so the clip has to be in place before the
    // list starts.
    copy.source->clip = Clip(3.0f);
    copy.list->Interact();
    EXPECT_TRUE(copy.sound->IsPlaying());
    copy.world.RunFor(2.5);
    EXPECT_EQ(copy.next->runs, 0) << "the text shows for 1 s, the clip lasts 3 s";
    // The checks at 2.5 s and 3.2 s lie on either side of the clip's end at 3 s.
    copy.world.RunFor(0.7);
    EXPECT_EQ(copy.next->runs, 1);
}

TEST(ActionSpeechRandomTest, ABackgroundLineEndsTheStepAtOnceAndItsSoundPlaysOn) {
    SpeechWorld copy;
    copy.step->isBackground = true;
    copy.step->SpeechLines = {{"5101", copy.sound}};
    copy.source->clip = Clip(3.0f);
    copy.list->Interact();
    // No world time has passed since Interact, so the step ended within that call although its
    // clip lasts 3 s.
    EXPECT_EQ(copy.next->runs, 1);
    copy.world.RunFor(1.0);
    EXPECT_TRUE(copy.sound->IsPlaying());
}

TEST(ActionSpeechRandomTest, ASplitLineShowsItsPartsInTurnThenWaitsItsOffset) {
    SpeechWorld copy;
    copy.Speech().separateLines = true;
    copy.Speech().separateLinePause = 0.5f;
    // The doubled backslash puts a backslash and the letter n into the text, two characters and
    // not a line break; this pair is where the line is split.
    copy.step->SpeechLines = {{"first\\nsecond", {}}};
    copy.step->waitTimeOffset = 0.4f;
    copy.list->Interact();
    ASSERT_NE(copy.step->speech, nullptr);
    EXPECT_EQ(copy.step->speech->log, "first");
    // The first part shows 1 s, then the pause between parts.
    copy.world.RunFor(1.45);
    EXPECT_EQ(copy.step->speech->log, "first");
    copy.world.RunFor(0.3);
    EXPECT_EQ(copy.step->speech->log, "second");
    EXPECT_EQ(copy.step->speech->lineID, -1) << "later parts show without a line id";
    copy.world.RunFor(1.1);
    EXPECT_EQ(copy.next->runs, 0) << "then it waits its offset";
    copy.world.RunFor(0.6);
    EXPECT_EQ(copy.next->runs, 1);
}

TEST(ActionSpeechRandomTest, ASkipBeforeAnyRunDrawsALineForTheLogAndAfterARunLogsThatLine) {
    SpeechWorld copy;
    copy.step->SpeechLines = {{"5101", {}}, {"5102", {}}};
    copy.step->lineID = 4;
    // Skipping still has to enter a line in the speech log, so without an earlier run Skip draws
    // one and keeps it for DrawnLine.
    copy.step->Skip();
    auto* variables = Qv_Episode01::FrameworkServiceLocator::RuntimeVariables();
    ASSERT_EQ(variables->speechLines.size(), 1u);
    EXPECT_EQ(variables->speechLines[0].speakerName, "Dadiz");
    EXPECT_EQ(variables->speechLines[0].lineID, 4);
    const std::string drawn = copy.step->DrawnLine()->MessageText;
    EXPECT_EQ(variables->speechLines[0].fullText, drawn);

    copy.list->Interact();
    // Copied before the Skip, so it holds the line of the run itself; the Skip must log that one
    // and not draw again.
    const std::string ran = copy.step->DrawnLine()->MessageText;
    copy.step->Skip();
    EXPECT_EQ(variables->speechLines.back().fullText, ran);
    // A skip also leaves the speaker at rest: back on the idle clip and no longer talking.
    ASSERT_NE(copy.speaker->animEngine, nullptr);
    EXPECT_EQ(copy.speaker->animEngine->CurrentClip(), copy.speaker->idleAnimSprite);
    EXPECT_FALSE(copy.speaker->isTalking);
}

// AssignValues picks the speaker by rank: the player if isPlayer is set, then the hint character
// if isHint is set and one exists, and otherwise the stored speaker.
TEST(ActionSpeechRandomTest, AHintLineIsSpokenByTheHintCharacterWhenItIsThere) {
    SpeechWorld copy;
    copy.step->isHint = true;
    typename Qv_Episode01::FrameworkAction::Parameters none;
    copy.step->AssignValues(none);
    EXPECT_EQ(copy.step->speaker.Get(), copy.speaker) << "no hint character: the stored speaker stays";

    auto* vuv = copy.world.CreateObject("Vuv");
    auto* vuvCharacter = vuv->AddComponent<Qv_Episode01::FrameworkCharacter>();
    // The component marks the object as the hint character, but the speaker becomes the
    // FrameworkCharacter on the same object.
    vuv->AddComponent<Qv_Episode01::VuvCharacter>();
    copy.step->AssignValues(none);
    EXPECT_EQ(copy.step->speaker.Get(), vuvCharacter);
    copy.step->isPlayer = true;
    auto* player = copy.persistent->AddComponent<Qv_Episode01::FrameworkPlayer>();
    // The player was added after the world was set up, so the locator has to drop what it holds
    // and look again.
    Qv_Episode01::FrameworkServiceLocator::ClearCache();
    copy.step->AssignValues(none);
    EXPECT_EQ(copy.step->speaker.Get(), player) << "the player wins over the hint";
}

TEST(ActionSpeechRandomTest, WithoutASpeechManagerNothingIsSaid) {
    SpeechWorld copy;
    copy.references->speechManager.reset();
    engine::LogCapture log;
    copy.step->SpeechLines = {{"5101", {}}};
    copy.list->Interact();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "No Speech Manager present"));
    EXPECT_TRUE(Qv_Episode01::FrameworkServiceLocator::Dialog()->speechList.empty());
    // A missing manager must not block the list: the step logs it, says nothing and ends at once.
    EXPECT_EQ(copy.next->runs, 1);
}

}  // namespace
