#include "ui/MessageSystem.h"

#include <gtest/gtest.h>

#include "core/ApplicationManager.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenPicture.h"
#include "ui/UIScreenOverlays.h"

using engine::LogLevel;

namespace {

class MessageSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteContent("Resources/MessageDataManager.json", R"({"type": "MessageDataManager", "fields": {
            "_typeMessagePair": [
              {"Type": 2, "Title": "save_error_title", "Message": "save_error_text", "YesString": "retry",
               "NoString": "cancel"},
              {"Type": 9, "Title": "saved_title", "Message": "saved_text", "YesString": "ok", "NoString": ""}
            ]}})");
    }
    int PauseCount() { return ApplicationManager::Instance().PauseRequestCount(); }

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
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(MessageSystem::GetCurrentMessageType(), MessageSystemMessageType::NotSignedIn);
    EXPECT_FALSE(ApplicationManager::HasRawInstance()) << "nothing was paused";
    MessageSystem::OnYesButtonClicked();
    EXPECT_FALSE(ran);
}

TEST_F(MessageSystemTest, YesClosesResumesThenRunsItsActionOnce) {
    int yes = 0;
    int no = 0;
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
    EXPECT_TRUE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(MessageSystem::TitleKey(), "save_error_title");
    EXPECT_EQ(PauseCount(), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "ApplicationManager :- Pause Qv Passed"));
    MessageSystem::OnYesButtonClicked();
    MessageSystem::OnYesButtonClicked();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(shownWhenRun);
    EXPECT_EQ(countWhenRun, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "UIMessageDisplay :- Resume Qv Called"));
    EXPECT_EQ(MessageSystem::GetCurrentMessageType(), MessageSystemMessageType::UknownSaveError);
}

TEST_F(MessageSystemTest, ReplacedMessagesHoldOnePauseRequest) {
    int firstNo = 0;
    int secondNo = 0;
    std::vector<bool> visibility;
    MessageSystem::OnMessageSystemMessageDisplayChanged.AddListener(
        [&](bool shown) { visibility.push_back(shown); });
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, [&] { ++firstNo; });
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, [&] { ++secondNo; });
    EXPECT_EQ(PauseCount(), 1);
    MessageSystem::OnNoButtonClicked();
    EXPECT_EQ(PauseCount(), 0);
    EXPECT_EQ(firstNo, 0) << "the next message replaces both actions";
    EXPECT_EQ(secondNo, 1);
    EXPECT_EQ(visibility, (std::vector<bool>{true, true, false}));
}

TEST_F(MessageSystemTest, HiddenButtonAndCloseWithoutActions) {
    bool ran = false;
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr,
                               [&] { ran = true; });
    EXPECT_TRUE(MessageSystem::IsYesButtonShown());
    EXPECT_FALSE(MessageSystem::IsNoButtonShown());
    MessageSystem::OnNoButtonClicked();
    EXPECT_TRUE(MessageSystem::IsMessageWindowShown());
    MessageSystem::CloseCurrentMessage();
    EXPECT_FALSE(MessageSystem::IsMessageWindowShown());
    EXPECT_EQ(PauseCount(), 0);
    EXPECT_FALSE(ran);
    MessageSystem::CloseCurrentMessage();
    EXPECT_EQ(PauseCount(), 0) << "a close with nothing shown releases nothing";
    EXPECT_EQ(log.Count(LogLevel::Error, "UIMessageDisplay :- Resume Qv Called"), 1u);
}

TEST_F(MessageSystemTest, TheScreenPictureShowsTheOpenBoxWithItsButtons) {
    UIScreenOverlays::Install();
    EXPECT_EQ(engine::ScreenPicture::Draw(), std::vector<std::string>{});
    MessageSystem::ShowMessage(MessageSystemMessageType::UknownSaveError, nullptr, nullptr);
    EXPECT_EQ(engine::ScreenPicture::Draw(), (std::vector<std::string>{
                                                 "message box UknownSaveError",
                                                 "  title \"save_error_title\"",
                                                 "  text \"save_error_text\"",
                                                 "  button yes \"retry\"",
                                                 "  button no \"cancel\"",
                                             }));
    MessageSystem::ShowMessage(MessageSystemMessageType::SaveConfirmationNotification, nullptr, nullptr);
    EXPECT_EQ(engine::ScreenPicture::Draw().back(), "  button yes \"ok\"") << "a hidden button is not drawn";
    MessageSystem::CloseCurrentMessage();
    EXPECT_EQ(engine::ScreenPicture::Draw(), std::vector<std::string>{});
}

}  // namespace
