#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {

std::vector<std::string> g_calls;

// Records every lifecycle call with its name, so the frame order can be read back.
class Recorder : public engine::Component {
public:
    std::string tag = "r";

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(tag + ".Start");
        StartRoutine(Frames());
        StartRoutine(EndOfFrame());
    }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationFocus(bool focused) override {
        g_calls.push_back(tag + ".Focus(" + (focused ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }

private:
    engine::Routine Frames() {
        for (;;) {
            co_await engine::NextFrame{};
            g_calls.push_back(tag + ".Routine");
        }
    }
    engine::Routine EndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            g_calls.push_back(tag + ".EndOfFrame");
        }
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::testing::TestWorld world;
};

TEST_F(FrameOrderTest, FirstFramesFollowTheDocumentedOrder) {
    // A fixed step of one frame's length: exactly one fixed step per frame.
    engine::Time::SetFixedDeltaTime(1.0 / 60.0);
    auto* r = world.CreateWith<Recorder>("A");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.Step();
    // The fixed step comes before the starts, and a component gets no callback before its Start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.EndOfFrame"}));
    g_calls.clear();
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.Routine", "r.LateUpdate",
                                                 "r.EndOfFrame"}));
    g_calls.clear();
    engine::Object::Destroy(r->GetGameObject());
    EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.Routine", "r.LateUpdate",
                                                 "r.EndOfFrame", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameOrderTest, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    class Spawner : public engine::Component {
    protected:
        void Update() override {
            g_calls.push_back("spawner.Update");
            if (!spawned_) {
                spawned_ = true;
                GetGameObject()->AddComponent<Recorder>()->tag = "late";
            }
        }
        bool spawned_ = false;
    };
    world.CreateWith<Recorder>("A")->tag = "a";
    world.CreateWith<Spawner>("S");
    world.CreateWith<Recorder>("B")->tag = "b";
    world.Step();
    g_calls.clear();
    world.Step();
    std::vector<std::string> updates;
    for (const auto& c : g_calls) {
        if (c.find(".Update") != std::string::npos || c.find(".Start") != std::string::npos) {
            updates.push_back(c);
        }
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"late.Start", "a.Update", "spawner.Update", "b.Update",
                                                 "late.Update"}));
}

TEST_F(FrameOrderTest, InactiveObjectCreatesItsComponentsWhenFirstActivated) {
    engine::GameObject* object = world.CreateObject("Hidden");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    object->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    g_calls.clear();
    world.Step(3);
    EXPECT_TRUE(g_calls.empty()) << "no callbacks and no routines while inactive";
}

TEST_F(FrameOrderTest, FocusEventsComeBeforeUpdatesAndQuitEndsTheRun) {
    world.CreateWith<Recorder>("A");
    world.Step();
    g_calls.clear();
    engine::Application::SendFocus(false);
    engine::Application::Quit();
    world.Step();
    ASSERT_FALSE(g_calls.empty());
    EXPECT_EQ(g_calls.front(), "r.Focus(false)");
    EXPECT_EQ(g_calls.back(), "r.Quit");
    EXPECT_TRUE(world.GetRuntime().HasQuit());
    EXPECT_FALSE(engine::Application::IsFocused());
}

TEST_F(FrameOrderTest, FixedStepsFollowScaledTime) {
    class Counter : public engine::Component {
    public:
        int fixed = 0;

    protected:
        void FixedUpdate() override { ++fixed; }
    };
    auto* counter = world.CreateWith<Counter>("C");
    world.RunFor(1.0);
    EXPECT_EQ(counter->fixed, 50);
    engine::Time::SetTimeScale(0.0);
    world.RunFor(1.0);
    EXPECT_EQ(counter->fixed, 50);
}

TEST_F(FrameOrderTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    class Thrower : public engine::Component {
    protected:
        void Update() override { throw std::runtime_error("broken update"); }
    };
    world.CreateWith<Thrower>("T");
    world.CreateWith<Recorder>("A");
    engine::LogCapture log;
    world.Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "broken update"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.Update"), g_calls.end());
}

}  // namespace
