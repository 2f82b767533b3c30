/*
 * Checks how ProfileManager moves from its starting id to no user and then to a logged-in profile,
 * which events it raises on the way, and how the display panel follows. The default handler
 * supplies four local users. The manager's check for a user is delayed by some frames, so the
 * tests step the world past it before they set profiles themselves. The two events are static and
 * outlive a test, which is why the fixture clears them.
 */
#include "save/ProfileManager.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "save/DefaultProfileHandler.h"
#include "save/UIProfileDisplayPanel.h"

namespace {

using engine::LogLevel;
using States = ProfileManager::ProfileStates;

// Collects both kinds of event in separate lists, so that a test can also see that an event was
// not raised.
struct ChangeRecorder {
    std::vector<std::pair<int, int>> changes;
    std::vector<int> unchanged;
    void Changed(int previous, int next) { changes.emplace_back(previous, next); }
    void Unchanged(int id) { unchanged.push_back(id); }
};

class ProfileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileManager::OnActiveProfileRequestCompleteWithChange.AddListener(
            Brindlemark::SafeEventListener<int, int>::Bind<&ChangeRecorder::Changed>(&recorder));
        ProfileManager::OnActiveProfileRequestCompleteWithoutChange.AddListener(
            Brindlemark::SafeEventListener<int>::Bind<&ChangeRecorder::Unchanged>(&recorder));
    }
    // The listeners point at this fixture's recorder, so they must be gone before it is destroyed.
    void TearDown() override {
        ProfileManager::OnActiveProfileRequestCompleteWithChange.ClearDelegate();
        ProfileManager::OnActiveProfileRequestCompleteWithoutChange.ClearDelegate();
    }

    engine::testing::TestWorld world;
    engine::LogCapture log;
    ChangeRecorder recorder;
};

TEST_F(ProfileManagerTest, DefaultHandlerSettlesOnNoUserAfterTheDelayedCheck) {
    ProfileManager& manager = ProfileManager::Instance();
    EXPECT_TRUE(manager.IsInitialized());
    // -2 is the id before the first check, and -1 stands for no user after it.
    EXPECT_EQ(manager.ActiveProfileId(), -2);
    EXPECT_EQ(manager.GetGameObject()->GetName(), "ProfileManager");
    // Three frames are too few for the delayed check; two more complete it.
    world.Step(3);
    EXPECT_TRUE(recorder.changes.empty());
    world.Step(2);
    EXPECT_EQ(manager.ActiveProfileId(), -1);
    EXPECT_EQ(manager.State(), States::NoUser);
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<int, int>>{{-2, -1}}));
    // Once settled, the manager raises no further change by itself.
    world.Step(30);
    EXPECT_EQ(recorder.changes.size(), 1u);
    EXPECT_FALSE(log.Contains("MessageSystem"));
    EXPECT_EQ(&ProfileManager::Instance(), &manager);
}

TEST_F(ProfileManagerTest, SettingAProfileLogsInAndTheSameIdInNoUserRaisesNothing) {
    ProfileManager& manager = ProfileManager::Instance();
    world.Step(5);
    // Drops the change from -2 to -1, so that the list holds only what this test causes.
    recorder.changes.clear();
    // The same id again without a user raises neither event. With a user logged in, as at the end
    // of this test, it raises the one for no change.
    manager.SetActiveProfile(-1);
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(recorder.unchanged.empty());
    manager.SetActiveProfile(0);
    EXPECT_EQ(manager.State(), States::Logged);
    ASSERT_NE(manager.ActiveUser(), nullptr);
    EXPECT_EQ(manager.ActiveUser()->Name, "User 1");
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<int, int>>{{-1, 0}}));
    // The line shows the state before the switch, hence NoUser although the manager is Logged by
    // now.
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "ProfileManager :- SetActiveProfile prev -1 active id = 0 _state = NoUser"));
    manager.SetActiveProfile(0);
    EXPECT_EQ(recorder.unchanged, std::vector<int>{0});
}

TEST_F(ProfileManagerTest, ControllerLossOutsideLoggedOnlyLogs) {
    ProfileManager& manager = ProfileManager::Instance();
    world.Step(5);
    // With no user logged in, the request changes no state and shows no message.
    manager.RequestSignedOutController(true);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "ProfileManager :- RequestSignedOutController ActiveUserId=-1 CurrentState=NoUser"));
    EXPECT_EQ(manager.State(), States::NoUser);
    EXPECT_FALSE(log.Contains("MessageSystem"));
}

TEST_F(ProfileManagerTest, PanelShowsADashWithTheDefaultHandler) {
    engine::GameObject* panelObject = world.CreateObject("ProfilePanel");
    auto* text = panelObject->AddComponent<engine::Text>();
    auto* panel = panelObject->AddComponent<UIProfileDisplayPanel>();
    // The text is assigned before the first frame runs, so the panel has it when it starts.
    panel->_currentProfileNameText = text;
    world.Step(10);
    EXPECT_EQ(text->text, "-");
    ProfileManager::Instance().SetActiveProfile(1);
    // No step lies between, so the panel is updated during the call. Names count from one, so id 1
    // is User 2.
    EXPECT_EQ(text->text, "User 2");
    EXPECT_FALSE(log.Contains("MessageSystem"));
}

TEST(DefaultProfileHandler, FourLocalUsersWithoutControllers) {
    DefaultProfileHandler handler;
    handler.Setup(nullptr, nullptr);
    const auto users = handler.GatherUsers();
    ASSERT_EQ(users.size(), 4u);
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(users[id]->Id, id);
        EXPECT_EQ(users[id]->Name, "User " + std::to_string(id + 1));
        EXPECT_FALSE(users[id]->IsControllerConnected());
    }
    // Ids run from 0 to 3, so 4 is the first one without a user.
    EXPECT_EQ(handler.GetUserById(4), nullptr);
    int signedIn = -1;
    EXPECT_TRUE(handler.RequestSignIn([&](int id) { signedIn = id; }));
    // The callback has run before RequestSignIn returns, with the first local user.
    EXPECT_EQ(signedIn, 0);
    EXPECT_FALSE(handler.IsWaitForRegisterKeyButtonDown());
    EXPECT_EQ(handler.GetNumberOfActiveGamepads(), 0);
    handler.Unsetup();
    EXPECT_TRUE(handler.GatherUsers().empty());
}

}  // namespace
