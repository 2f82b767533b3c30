// The extended conversation step of episodes 2 to 4 and episode 3's arrow sound.
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioSource.h"
#include "engine/LogCapture.h"
#include "engine/TextAsset.h"
#include "framework_integration/ep02/ActionConversationExtended.h"
#include "framework_integration/ep03/ActionConversationExtended.h"
#include "framework_integration/ep03/ActionPlayArrowAudio.h"
#include "framework_integration/ep04/ActionConversationExtended.h"
#include "system/framework_integration/StudioCopyWorld.h"

namespace {

// Builds one episode copy in which a Conversation menu, a speaker with a portrait and an action
// list are wired together. The list holds the step under test followed by a MarkStep, so
// next->runs tells whether the list got past the step. The raw pointers kept here do not own
// anything.
template <class E>
class ConversationWorld : public studio_test::StudioCopyWorld<E> {
public:
    using Graphic = adventure::FrameworkMenuGraphic<E>;

    ConversationWorld() {
        auto* menu = this->AddMenu("Conversation");
        // Two portrait graphics stand around a normal one, so a test can tell "every portrait
        // graphic" from "the first one" and from "every graphic".
        for (auto type : {Graphic::GraphicType::DialoguePortrait, Graphic::GraphicType::Normal,
                          Graphic::GraphicType::DialoguePortrait}) {
            auto graphic = std::make_unique<Graphic>();
            graphic->graphicType = type;
            // The raw pointer is taken before the move, because the unique_ptr is empty once the
            // menu's elements own the graphic.
            graphics.push_back(graphic.get());
            menu->elements.push_back(std::move(graphic));
        }
        speaker = this->world.template CreateWith<adventure::FrameworkCharacter<E>>("Skipper");
        // An id of 7 differs from the 0 that the tests expect on an untouched graphic, so a copied
        // portrait can be recognised.
        speaker->portraitIcon.id = 7;
        speaker->portraitIcon.texture = std::make_shared<engine::TextAsset>();
        conversation = this->world.template CreateWith<adventure::FrameworkConversation<E>>("Talk");
        // This is the only option, so index 0 is the one valid choice and index 1 is already out
        // of range.
        conversation->options.push_back({"Cast off", true, {}});
        list = this->world.template CreateWith<adventure::FrameworkActionList<E>>("Scene");
        // The step goes into the list before the MarkStep. With the order reversed, next->runs
        // would say nothing about whether the step stopped the list.
        step = this->template Add<ActionConversationExtended<E>>(*list);
        step->conversation = conversation;
        step->speaker = speaker;
        next = this->template Add<studio_test::MarkStep<E>>(*list);
    }
    // The flag belongs to the episode's action list manager and not to the step, so it is read
    // through the service locator of the same episode.
    bool IgnoresNextSkip() const {
        return adventure::FrameworkServiceLocator<E>::ActionListManager()->ignoreNextConversationSkip;
    }

    std::vector<Graphic*> graphics;
    adventure::FrameworkCharacter<E>* speaker = nullptr;
    adventure::FrameworkConversation<E>* conversation = nullptr;
    adventure::FrameworkActionList<E>* list = nullptr;
    ActionConversationExtended<E>* step = nullptr;
    studio_test::MarkStep<E>* next = nullptr;
};

template <class T>
class ConversationExtendedTest : public ::testing::Test {};
using LaterCopies = ::testing::Types<adventure::Ep<2>, adventure::Ep<3>, adventure::Ep<4>>;
// Each TYPED_TEST below runs once per episode type, so the three copies of the step are held to
// the same behaviour.
TYPED_TEST_SUITE(ConversationExtendedTest, LaterCopies);

TYPED_TEST(ConversationExtendedTest, ThePortraitGraphicsShowTheSpeakerAndTheOptionsOpen) {
    ConversationWorld<TypeParam> copy;
    copy.list->Interact();
    EXPECT_EQ(copy.step->Speaker(), copy.speaker);
    EXPECT_EQ(copy.graphics[0]->graphic.id, 7);
    EXPECT_EQ(copy.graphics[2]->graphic.id, 7) << "every portrait graphic gets the portrait";
    EXPECT_EQ(copy.graphics[0]->uiImageSprite, copy.speaker->portraitIcon.texture);
    EXPECT_EQ(copy.graphics[1]->graphic.id, 0) << "a normal graphic is left alone";
    EXPECT_TRUE(copy.conversation->IsActive());
    // overrideOptions keeps its default here; the next test sets it and gets the opposite result,
    // a list that goes on.
    EXPECT_EQ(copy.next->runs, 0) << "without overridden options the step stops its list";
}

TYPED_TEST(ConversationExtendedTest, AChosenOptionResumesTheListAtItsEnding) {
    ConversationWorld<TypeParam> copy;
    copy.step->overrideOptions = true;
    // One ending is given for the one option, so choosing option 0 ends in Continue and lets the
    // MarkStep run.
    copy.step->endings.push_back(adventure::FrameworkActionEnd<TypeParam>::Continue());
    copy.list->Interact();
    ASSERT_TRUE(copy.conversation->IsActive());
    // Opening the conversation has just set this id to 7. Clearing it makes a second showing of
    // the portrait visible, since the id would then be 7 again after the option has run.
    copy.graphics[0]->graphic.id = 0;
    {
        engine::LogCapture log;
        // Index 1 is one past the end of the single option. The call must leave the conversation
        // open, or the valid choice that follows would have nothing to act on.
        copy.conversation->RunOption(1);
        EXPECT_TRUE(
            log.Has(engine::LogLevel::Error, "Conversation Talk: option 1 is not one of its options"));
        EXPECT_TRUE(copy.conversation->IsActive()) << "an option the conversation lacks chooses nothing";
    }
    // The choice closes the options, returns to the step, takes the Continue ending and runs the
    // MarkStep, all within this call and without a world step in between.
    copy.conversation->RunOption(0);
    EXPECT_EQ(copy.graphics[0]->graphic.id, 0) << "coming back from an option shows no portrait";
    EXPECT_TRUE(copy.IgnoresNextSkip());
    EXPECT_EQ(copy.conversation->lastOption, -1) << "End resets the choice";
    EXPECT_EQ(copy.next->runs, 1) << "the option's ending goes on";
    EXPECT_FALSE(copy.conversation->IsActive()) << "the options were not reopened";

    // The flag absorbs exactly this skip. The closed conversation afterwards shows that the step
    // was not run a second time.
    copy.step->Skip();
    EXPECT_FALSE(copy.IgnoresNextSkip()) << "the skip that follows clears the flag and does nothing else";
    EXPECT_FALSE(copy.conversation->IsActive());
}

TYPED_TEST(ConversationExtendedTest, ThePlayerAndAListParameterGiveTheSpeaker) {
    ConversationWorld<TypeParam> copy;
    auto* player = copy.persistent->template AddComponent<adventure::FrameworkPlayer<TypeParam>>();
    // The player component is added after the copy was set up, so cached lookups are dropped
    // before the step asks for the player.
    adventure::FrameworkServiceLocator<TypeParam>::ClearCache();
    typename adventure::FrameworkAction<TypeParam>::Parameters parameters(1);
    auto* other = copy.world.template CreateWith<adventure::FrameworkCharacter<TypeParam>>("Other");
    // The parameter has ID 3 but sits at position 0, so the speaker is found only if the step
    // matches by ID and not by position.
    parameters[0].ID = 3;
    parameters[0].gameObject = other->GetGameObject();
    copy.step->SpeakerParameterId = 3;
    copy.step->AssignValues(parameters);
    EXPECT_EQ(copy.step->Speaker(), other);
    // The parameter still names the other character, so this also shows that isPlayer wins over a
    // matching parameter.
    copy.step->isPlayer = true;
    copy.step->AssignValues(parameters);
    EXPECT_EQ(copy.step->Speaker(), player);
}

// This plain test shares the suite name with the typed tests, which googletest registers under
// names with a type suffix, so it runs once and for episode 2 only.
TEST(ConversationExtendedTest, WithoutAConversationItEndsAndStops) {
    ConversationWorld<adventure::Ep<2>> copy;
    copy.step->conversation.Reset();
    copy.list->Interact();
    EXPECT_EQ(copy.next->runs, 0);
    EXPECT_EQ(copy.graphics[0]->graphic.id, 0);
    // End is called directly because the list has already stopped; with no conversation it must
    // still return a result, and that result is Stop.
    EXPECT_EQ(copy.step->End(copy.list->actions).resultAction,
              adventure::FrameworkActionEnd<adventure::Ep<2>>::ResultAction::Stop);
}

TEST(ArrowAudioTest, TheDifferenceChoosesTheClipInSteps) {
    using Arrow = Qv_Episode03::ActionPlayArrowAudio;
    struct Case {
        float arrow;
        float target;
        int clip;
    };
    // The difference is wrapped to 0 to 180 degrees, and each step of 22.5 degrees includes its
    // upper bound: 22.5 gives clip 0, 22.6 gives clip 1 and 157.5 still gives clip 6. From 10 to
    // 200 is 190 degrees, which wraps to 170 and gives clip 7, while 350 to 10 is only 20 degrees
    // and gives clip 0.
    for (const Case c :
         {Case{0.0f, 0.0f, 0}, Case{0.0f, 22.5f, 0}, Case{0.0f, 22.6f, 1}, Case{0.0f, 45.0f, 1},
          Case{90.0f, 0.0f, 3}, Case{0.0f, 157.5f, 6}, Case{0.0f, 180.0f, 7}, Case{0.0f, -170.0f, 7},
          Case{350.0f, 10.0f, 0}, Case{10.0f, 200.0f, 7}, Case{-30.0f, 330.0f, 0}}) {
        EXPECT_EQ(Arrow::ClipIndex(Arrow::DeltaDegrees(c.arrow, c.target)), c.clip)
            << "arrow " << c.arrow << " target " << c.target;
    }
}

TEST(ArrowAudioTest, ItPlaysTheChosenClipOnTheSoundObjectAndNeverWaits) {
    studio_test::StudioCopyWorld<adventure::Ep<3>> copy;
    engine::GameObject* arrow = copy.world.CreateObject("Arrow");
    arrow->SetEulerAngles({0.0f, 0.0f, 100.0f});
    auto* chime = copy.world.CreateObject("Chime");
    auto* source = chime->AddComponent<engine::AudioSource>();
    auto* sound = chime->AddComponent<Qv_Episode03::FrameworkSound>();
    auto* list = copy.world.CreateWith<Qv_Episode03::FrameworkActionList>("List");
    auto* step = copy.Add<Qv_Episode03::ActionPlayArrowAudio>(*list);
    // Waiting is requested on purpose: the MarkStep must still run during Interact, while the
    // source is playing.
    step->willWait = true;
    step->ArrowTransform = arrow;
    step->soundObject = sound;
    // Only this clip is assigned. 100 degrees lies above 90 and within 112.5, which is index 4
    // counted from zero and so the field numbered 05.
    step->SFX05 = std::make_shared<engine::AudioClip>();
    step->SFX05->length = 1.0f;
    auto* next = copy.Add<studio_test::MarkStep<adventure::Ep<3>>>(*list);
    list->Interact();
    EXPECT_EQ(source->clip, step->SFX05) << "100 degrees lies in the fifth step";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(next->runs, 1);
}

}  // namespace
