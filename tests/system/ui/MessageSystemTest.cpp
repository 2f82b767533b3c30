/*
 * Runs the message system with the shipped box template in a simulated world and checks both what
 * the player sees and what the rest of the game notices. A test asks for a message by kind, the
 * kind picks an entry of kEntries, the language texts replace the entry's keys, and a press or a
 * close ends the message. The fixture writes the content first and then lets a second pass, so
 * that the 0.6 second gap does not hold back a test's first message. Results are read from the
 * box's objects, the pause request count, the visibility event and the log.
 */
#include "ui/MessageSystem.h"

#include <gtest/gtest.h>

#include "MessageBoxContent.h"
#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenPicture.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/UniversalOptions.h"
#include "system/localization/LocalizationContent.h"

using engine::LogLevel;

namespace {

// The numbers under Type are values of MessageSystemMessageType: 2 is UknownSaveError, 9
// SaveConfirmationNotification and 7 the signed-out controller kind. Renumbering that enum would
// make the tests below pick other entries. The platforms 3 and 6 are likewise
// TargetPlatform::Android and PS4. Kinds left out here, such as NotSignedIn, serve as the case
// without an entry.
constexpr const char* kEntries = R"([
  {"Type": 2, "Title": "save_error_title", "Message": "save_error_text", "YesString": "ok", "NoString": "retry"},
  {"Type": 9, "Title": "saved_title", "Message": "saved_text", "YesString": "ok", "NoString": ""},
  {"Type": 7, "Title": "saved_title", "Message": "saved_text", "YesString": "ok", "NoString": "",
   "TextIcon": {"UseTextWithIcon": true, "PreLineText": "pre_line", "PreText": "press", "PostTexts": "to_go_on",
                "IconsPerPlatform": [{"TargetPlatform": 3, "Icon": "south_button"}, {"TargetPlatform": 6, "Icon": "cross"}]}}
])";

// The box of the shipped template, with its texts in two languages, in a world that has passed the gap.
class MessageSystemTest : public ::testing::Test {
protected:
    // The content has to be in place before a test's first ShowMessage, because the display is
    // made then. The closing run of 1.0 second exceeds the gap of 0.6, which is why tests can
    // assert an open box right after asking for one.
    void SetUp() override {
        message_box_test::WriteMessageBox(world, kEntries, 0.6);
        // French has just the save error title and the yes label, so the language test compares
        // those two. The text "Line" that the icon test expects above the icon belongs to
        // message_pre_icon_line, not to the entry's own pre_line.
        localization_test::WriteLanguages(
            world,
            {{"en",
              {{"box.txt",
                "save_error_title;;Save failed\nsave_error_text;;Not saved\nok;;OK\nretry;;Retry\n"
                "saved_title;;Saved\nsaved_text;;Done\npress;;Press\nto_go_on;;to go on\n"
                "message_pre_icon_line;;Line\nmessage_press;;P\nmessage_to_continue_with_this_controller;;C\n"
                "message_ok;;O\n"}}},
             {"fr", {{"box.txt", "save_error_title;;Échec\nok;;D'accord\n"}}}});
        world.CreateWith<engine::EventSystem>("EventSystem");
        UniversalOptions::CurrentUniversalOptions()->Language = 0;
        world.RunFor(1.0);
    }
    int PauseCount() { return ApplicationManager::Instance().PauseRequestCount(); }
    // Gives the text of a label below the box, or "<hidden>" when Find returns no object, which is
    // how the tests see a part that is switched off. The path must lead to an object with a Text,
    // since the component is read without a check; containers such as IconLine are looked up with
    // Find directly.
    std::string Shown(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(std::string("MessageDisplay/Box/") + path);
        return object != nullptr ? object->GetComponent<engine::Text>()->text : "<hidden>";
    }

    // Both members exist before SetUp runs, so the log also holds what SetUp caused. A test that
    // must tie a line to one step clears the log just before it.
    engine::testing::TestWorld world;
    engine::LogCapture log;
};

TEST_F(MessageSystemTest, KindWithoutEntryShowsNothingAndPausesNothing) {
    bool ran = false;
    MessageSystem::ShowMessage(
        MessageSystemMessageType::NotSignedIn, [&] { ran = true; }, nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "MessageSystem :- Show Message NotSignedIn"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "Couldn't find a message of type NotSignedIn, check if you added it to MessageDataManager!"));
    world.Step(2);
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    // The kind asked for is remembered even though no box opened, so the current type alone does
    // not tell whether a message is visible; IsMessageWindowShown does.
    EXPECT_EQ(MessageSystem::GetCurrentMessageType(), MessageSystemMessageType::NotSignedIn);
    EXPECT_FALSE(ApplicationManager::HasRawInstance()) << "nothing was paused";
    EXPECT_FALSE(message_box_test::Press(true));
    EXPECT_FALSE(ran);
    ASSERT_NE(message_box_test::Display(), nullptr) << "the display is made at the first message";
    EXPECT_EQ(message_box_test::Display()->GetGameObject()->GetScene(), engine::SceneManager::KeptScene());
}

TEST_F(MessageSystemTest, YesClosesResumesThenRunsItsActionOnce) {
    int yes = 0;
    int no = 0;
    // The starting values true and -1 are the opposite of what is expected, so false and 0 at the
    // end can come only from the yes action itself. They prove the order: the box is hidden and
    // the pause released before the action runs.
    bool shownWhenRun = true;
    int countWhenRun = -1;
    MessageSystem::ShowMessage(
        MessageSystemMessageType::UknownSaveError,
        [&] {
            ++yes;
            shownWhenRun = MessageSystem::IsMessageWindowShown();
            countWhenRun = PauseCount();
        },
        [&] { ++no; });
    ASSERT_TRUE(MessageSystem::IsMessageWindowShown()) << "a second after start the box opens at once";
    EXPECT_EQ(Shown("Title"), "Save failed");
    EXPECT_EQ(Shown("Message"), "Not saved");
    EXPECT_EQ(Shown("Yes/Label"), "OK");
    EXPECT_EQ(Shown("No/Label"), "Retry");
    EXPECT_EQ(PauseCount(), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "UIMessageDisplay :- Pause Qv Called"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "ApplicationManager :- Pause Qv Passed"));
    EXPECT_TRUE(message_box_test::Press(true));
    EXPECT_FALSE(message_box_test::Press(true)) << "the hidden box takes no second click";
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(shownWhenRun);
    EXPECT_EQ(countWhenRun, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "UIMessageDisplay :- Resume Qv Called"));
    EXPECT_EQ(MessageSystem::GetCurrentMessageType(), MessageSystemMessageType::UknownSaveError);
}

// The gap of 0.6 seconds counts from the close, not from the request. Asked 0.2 seconds after the
// close, a message waits the remaining 0.4; asked after 1.0 second, it opens with no wait.
TEST_F(MessageSystemTest, TheGapAfterACloseHoldsTheNextMessageBackInRealTime) {
    struct Case {
        double askedAfter;
        double opensAfter;
    };
    for (const Case c : {Case{0.2, 0.4}, Case{1.0, 0.0}}) {
        MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
        ASSERT_TRUE(MessageSystem::IsMessageWindowShown());
        ASSERT_TRUE(message_box_test::Press(true));
        world.RunFor(c.askedAfter);
        // A stopped game (a paused framework, a cinematic) does not hold the message back.
        engine::Time::SetTimeScale(0.0);
        // The wait is measured on the unscaled clock because the scaled one stands still at time
        // scale 0. The tolerance of 1.5 / 60 is 0.025 seconds.
        const double asked = engine::Time::UnscaledTime();
        MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
        EXPECT_TRUE(world.RunUntil([] { return MessageSystem::IsMessageWindowShown(); }, 2.0));
        EXPECT_NEAR(engine::Time::UnscaledTime() - asked, c.opensAfter, 1.5 / 60) << c.askedAfter;
        EXPECT_EQ(PauseCount(), 1);
        ASSERT_TRUE(message_box_test::Press(true));
        engine::Time::SetTimeScale(1.0);
        // Lets the gap of this close run out, since the next pass asserts that its first message
        // opens at once.
        world.RunFor(1.0);
    }
}

TEST_F(MessageSystemTest, ACloseDuringTheGapShowsNothingAndPausesNothing) {
    std::vector<bool> visibility;
    MessageSystem::OnMessageSystemMessageDisplayChanged.AddListener(
        [&](bool shown) { visibility.push_back(shown); });
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
    ASSERT_TRUE(message_box_test::Press(true));
    const int before = PauseCount();
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    // Three steps keep the second message waiting inside the gap when it is closed. The full
    // second that follows outlasts the gap, so a message that was still pending would have opened
    // by then and added a true to the list.
    world.Step(3);
    MessageSystem::CloseCurrentMessage();
    world.RunFor(1.0);
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(PauseCount(), before);
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, false})) << "a close always reports the box hidden";
}

TEST_F(MessageSystemTest, MessagesReplacingAShownOneHoldOnePauseRequest) {
    int firstNo = 0;
    int secondNo = 0;
    std::vector<bool> visibility;
    MessageSystem::OnMessageSystemMessageDisplayChanged.AddListener(
        [&](bool shown) { visibility.push_back(shown); });
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, [&] { ++firstNo; });
    // Replacing an open message does not wait for the gap: no frame runs between these calls, yet
    // the box reports true three times. The second and third message share one counter, which
    // would reach 2 if a replaced action were still run.
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, [&] { ++secondNo; });
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, [&] { ++secondNo; });
    EXPECT_EQ(PauseCount(), 1);
    ASSERT_TRUE(message_box_test::Press(false));
    EXPECT_EQ(PauseCount(), 0) << "one press resumes the framework";
    EXPECT_EQ(firstNo, 0) << "the next message replaces both actions";
    EXPECT_EQ(secondNo, 1);
    EXPECT_EQ(visibility, (std::vector<bool>{true, true, true, false}));
    // The visibility list is compared before this extra close, because a close reports false even
    // when the box is already hidden. The pause count must not drop again here, and the single
    // Resume line in the log confirms it.
    MessageSystem::CloseCurrentMessage();
    EXPECT_EQ(PauseCount(), 0) << "a close with nothing shown releases nothing";
    EXPECT_EQ(log.Count(LogLevel::Error, "UIMessageDisplay :- Resume Qv Called"), 1u);
}

TEST_F(MessageSystemTest, AYesActionThatAsksForAMessageKeepsThatMessagesActions) {
    int second = 0;
    MessageSystem::ShowMessage(
        MessageSystemMessageType::UknownSaveError,
        [&] {
            // This request is made while the yes press is still being handled. If the press
            // cleared the stored actions after running its own, the new message would open without
            // them and second would stay 0. The box has just closed, so the message first waits
            // out the gap.
            MessageSystem::ShowMessage(
                MessageSystemMessageType::UknownSaveError, [&] { ++second; }, nullptr);
        },
        nullptr);
    ASSERT_TRUE(message_box_test::Press(true));
    ASSERT_TRUE(world.RunUntil([] { return MessageSystem::IsMessageWindowShown(); }, 2.0));
    ASSERT_TRUE(message_box_test::Press(true));
    EXPECT_EQ(second, 1);
}

TEST_F(MessageSystemTest, AButtonIsAlwaysSelectedWhileTheBoxIsShown) {
    auto* events = engine::EventSystem::Current();
    UIMessageDisplay* display = nullptr;
    // Without a no button the selection goes to yes.
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
    // Fetched after the first ShowMessage, as no display exists before it.
    display = message_box_test::Display();
    world.Step(1);
    EXPECT_EQ(Shown("No/Label"), "<hidden>");
    EXPECT_EQ(events->CurrentSelectedGameObject(), display->_yesButton->GetGameObject());
    EXPECT_TRUE(log.Has(LogLevel::Error, "UIMessageDisplay :- Selecting  Yes/No"));
    ASSERT_TRUE(message_box_test::Press(true));
    world.RunFor(1.0);
    // With both and neither selected, the no button; a click beside the buttons gives the selection back
    // to the last one.
    events->SetSelectedGameObject(nullptr);
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    world.Step(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), display->_noButton->GetGameObject());
    // Yes is selected on purpose, as no is the default when both buttons exist. The step lets the
    // box take note of it; once the selection is cleared, getting yes back shows that the last
    // choice was restored rather than the default.
    events->SetSelectedGameObject(display->_yesButton->GetGameObject());
    world.Step(1);
    events->SetSelectedGameObject(nullptr);
    log.Clear();
    world.Step(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), display->_yesButton->GetGameObject());
    EXPECT_TRUE(log.Has(LogLevel::Error, "UIMessageDisplay :- Selecting Last Selected"));
}

TEST_F(MessageSystemTest, TheIconLineShowsTheIconOfTheTargetPlatform) {
    UIMessageDisplay* display = nullptr;
    for (const auto& [platform, icon] :
         {std::pair{TargetPlatform::Android, "south_button"}, std::pair{TargetPlatform::PS4, "cross"},
          std::pair{TargetPlatform::Xbox, ""}}) {
        // The platform is set before the message is asked for, and the three messages replace one
        // another in the open box without a press. Xbox has no icon in the entry, yet the box
        // still opens and shows the texts of the line.
        ApplicationManager::Instance().SetCurrentTargetPlatform(platform);
        MessageSystem::ShowMessage(
            MessageSystemMessageType::ActiveAccountControllerSignedOutWithOtherGamepadsActive, nullptr,
            nullptr);
        display = message_box_test::Display();
        ASSERT_TRUE(MessageSystem::IsMessageWindowShown());
        EXPECT_EQ(display->_iconImage->sprite, icon);
        EXPECT_EQ(Shown("IconLine/PreText"), "Press");
        EXPECT_EQ(Shown("IconLine/PostText"), "to go on");
        EXPECT_EQ(Shown("PreIconLine"), "Line") << "the line above keeps its authored text";
    }
    // An entry without TextIcon, shown in the same open box, has to switch the icon line and the
    // text above it off again.
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    EXPECT_EQ(Shown("PreIconLine"), "<hidden>");
    EXPECT_EQ(engine::GameObject::Find("MessageDisplay/Box/IconLine"), nullptr);
}

TEST_F(MessageSystemTest, TheShownTextsFollowTheLanguage) {
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    ASSERT_EQ(Shown("Title"), "Save failed");
    UniversalOptions::CurrentUniversalOptions()->Language = 1;
    // The box is not asked for again: this call alone has to bring the new language to the texts
    // already on screen, so the option must be set before it.
    LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
    EXPECT_EQ(Shown("Title"), "Échec");
    EXPECT_EQ(Shown("Yes/Label"), "D'accord");
}

TEST_F(MessageSystemTest, TheScreenPictureDrawsTheOpenBoxOnTop) {
    // A second canvas gives the box something to be drawn over. The box has order 100 and comes
    // later in the picture, and its hidden parts, such as the no button, are not listed.
    world.CreateObject("Menu")->AddComponent<engine::Canvas>();
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
    EXPECT_EQ(engine::ScreenPicture::Draw(),
              (std::vector<std::string>{
                  "canvas Untitled/Menu",
                  "canvas KeptAcrossLoads/MessageDisplay/Box order 100",
                  "  text KeptAcrossLoads/MessageDisplay/Box/Title \"Saved\"",
                  "  text KeptAcrossLoads/MessageDisplay/Box/Message \"Done\"",
                  "  button KeptAcrossLoads/MessageDisplay/Box/Yes interactable",
                  "    text KeptAcrossLoads/MessageDisplay/Box/Yes/Label \"OK\"",
              }));
    ASSERT_TRUE(message_box_test::Press(true));
    EXPECT_EQ(engine::ScreenPicture::Draw(), (std::vector<std::string>{"canvas Untitled/Menu"}));
}

TEST_F(MessageSystemTest, ASceneLoadKeepsTheBoxAndAPendingMessage) {
    ASSERT_TRUE(world.WriteScenes({{"Next", R"({"objects": []})"}}));
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
    ASSERT_TRUE(message_box_test::Press(true));
    // Asked for right after the press, so this message is still waiting for the gap when the scene
    // changes. Both the display and the wait must outlive the old scene.
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    engine::SceneManager::LoadScene("Next");
    world.Step(2);
    ASSERT_TRUE(world.RunUntil([] { return MessageSystem::IsMessageWindowShown(); }, 2.0));
    EXPECT_EQ(Shown("Title"), "Save failed");
    EXPECT_EQ(PauseCount(), 1);
}

TEST_F(MessageSystemTest, HidingTheBoxFromOutsideClosesItAndResumes) {
    bool ran = false;
    MessageSystem::ShowMessage(
        MessageSystemMessageType::UknownSaveError, [&] { ran = true; }, nullptr);
    // Switches the container off directly, bypassing CloseCurrentMessage and the buttons. After
    // one step the system must treat this as a close and release the pause, but run neither
    // action, as the player chose nothing.
    message_box_test::Display()->_container->SetActive(false);
    world.Step(1);
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(PauseCount(), 0);
    EXPECT_FALSE(ran);
}

}  // namespace
