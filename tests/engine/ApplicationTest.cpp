/*
 * Checks the application's static interface against a test world: its folders and platform, and
 * the delivery of pause, focus and quit to components. Sending a notification only queues it; the
 * next step delivers it and updates the state that can be queried. The listeners note their
 * callbacks in order, which fixes where delivery falls relative to Start.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace {

TEST(ApplicationTest, FoldersPlatformAndUrls) {
    engine::testing::TestWorld world;
    EXPECT_EQ(engine::Application::PersistentDataPath(), world.PersistentDataPath());
    EXPECT_EQ(engine::Application::DataPath(), world.ContentPath());
    EXPECT_FALSE(engine::Application::StreamingAssetsPath().empty());
    EXPECT_EQ(engine::Application::Platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(engine::RuntimePlatformName(engine::Application::Platform()), "Android");
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    // The capture has to exist before the call, since the test knows the address was handled only
    // from the log line it leaves.
    engine::LogCapture log;
    engine::Application::OpenURL("https://example.org/store");
    EXPECT_TRUE(log.Contains("https://example.org/store"));
}

TEST(ApplicationTest, PauseAndFocusArriveInTheNextFrame) {
    struct Listener : engine::Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    };
    engine::testing::TestWorld world;
    auto* listener = world.CreateWith<Listener>("L");
    // This step lets the listener start first, so the test covers a component that is already
    // running.
    world.Step();
    std::vector<bool> focusEvents;
    engine::Application::FocusChanged().AddListener([&](bool f) { focusEvents.push_back(f); });
    engine::Application::SendPause(true);
    engine::Application::SendFocus(false);
    // Nothing has arrived yet and IsPaused still answers false, so code later in the same frame
    // sees no change halfway through.
    EXPECT_TRUE(listener->seen.empty());
    EXPECT_FALSE(engine::Application::IsPaused());
    world.Step();
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"pause", "blur"}));
    EXPECT_TRUE(engine::Application::IsPaused());
    // The pause raises no focus event; the single entry comes from the lost focus.
    EXPECT_EQ(focusEvents, std::vector<bool>{false});
}

// A component enabled in the frame that the application loses focus or quits has not started yet;
// it must hear of it all the same (a manager created then flushes the saves).
TEST(ApplicationTest, NotificationsReachComponentsThatHaveNotStarted) {
    struct Listener : engine::Component {
        std::vector<std::string> seen;
        void Start() override { seen.push_back("start"); }
        void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    engine::testing::TestWorld world;
    auto* listener = world.CreateWith<Listener>("L");
    engine::Application::SendFocus(false);
    world.Step();
    // Focus is delivered before the frame's Start calls, so a handler may run on a component whose
    // Start has not.
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"blur", "start"}));

    auto* late = world.CreateWith<Listener>("Late");
    engine::Application::Quit();
    world.Step();
    // Quit comes after Start within the frame, so a component made just before quitting is started
    // first and then told.
    EXPECT_EQ(late->seen, (std::vector<std::string>{"start", "quit"}));
}

}  // namespace
