/*
 * Pins down the order in which the runtime calls components within a frame, and when creation,
 * destruction, switching on or off, focus, quitting and exceptions take effect. Recorder writes
 * its callbacks and routine resumptions to the shared list g_calls; a test steps the world,
 * compares the list and clears it before the next step. Calls that appear without a step in
 * between are those the runtime makes at once. One test works differently: it applies
 * pseudo-random changes and predicts each frame's updates from the state just before the frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

// Kept outside the components, so that entries stay readable after the component that wrote them
// is destroyed. SetUp empties it, because it outlives each test's world.
std::vector<std::string> g_calls;

// Records every lifecycle call with its name, so the frame order can be read back.
class Recorder : public engine::Component {
public:
    // Read at each call, so a tag assigned after CreateWith or AddComponent is missing from the
    // Awake and OnEnable entries, which were already written as "r".
    std::string tag = "r";

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(tag + ".Start");
        // The two routines first report in different frames: the one that waits for the end of the
        // frame does so in the frame of Start, the one that waits for the next frame only in the
        // frame after.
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
    // Awake and OnEnable run inside CreateWith, before any step. Start has to wait for the frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.Step();
    // The fixed step comes before the starts, and a component gets no callback before its Start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.EndOfFrame"}));
    g_calls.clear();
    world.Step();
    // From the second frame on the fixed step reaches the component, and the routine waiting for
    // the next frame resumes between Update and LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.Routine", "r.LateUpdate",
                                                 "r.EndOfFrame"}));
    g_calls.clear();
    engine::Object::Destroy(r->GetGameObject());
    EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
    // The doomed component still goes through one complete frame. Only after the end-of-frame
    // routines does it get OnDisable and then OnDestroy.
    world.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.Routine", "r.LateUpdate",
                                                 "r.EndOfFrame", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameOrderTest, UpdatesRunInCreationOrderAndNewComponentsWaitForTheNextFrame) {
    class Spawner : public engine::Component {
    protected:
        void Update() override {
            g_calls.push_back("spawner.Update");
            // The guard adds a single Recorder. Without it every frame would add another, and the
            // second frame's list would hold more than one late component.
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
    // In this first frame a, the spawner and b start, and the spawner adds the late Recorder. The
    // next frame is the one under test: late.Start comes before all updates, and late.Update comes
    // last, although its object is older than B, because order follows the creation of components.
    world.Step();
    g_calls.clear();
    world.Step();
    std::vector<std::string> updates;
    for (const auto& c : g_calls) {
        // The dot in the search text matters: ".Update" does not occur in ".FixedUpdate" or
        // ".LateUpdate", so these are left out.
        if (c.find(".Update") != std::string::npos || c.find(".Start") != std::string::npos) {
            updates.push_back(c);
        }
    }
    EXPECT_EQ(updates, (std::vector<std::string>{"late.Start", "a.Update", "spawner.Update", "b.Update",
                                                 "late.Update"}));
}

TEST_F(FrameOrderTest, UpdatesKeepCreationOrderWhateverLeavesAndJoinsDuringTheRun) {
    // Every update may switch another component off or on, destroy one or create one. The run under way
    // skips a component switched off before its turn (even if switched on again), and takes in a component
    // switched on or created during it only from the next frame; every run is in creation order.
    class Hook : public engine::Component {
    public:
        std::function<void()> onUpdate;

    protected:
        void Update() override { onUpdate(); }
    };
    struct Member {
        // A Ref, because the hook may be destroyed while its entry stays; Get then returns null
        // and the entry's index remains valid for the others.
        engine::Ref<Hook> hook;
        // Set when the hook is switched off while its turn in this frame is still to come.
        // Switching it on again does not clear it, as the turn is lost either way.
        bool offBeforeTurn = false;
        bool called = false;
    };
    std::vector<Member> members;  // in creation order
    // A fixed seed makes every run play the same changes, so a failure at a given frame can be
    // repeated.
    std::uint32_t seed = 20240611;
    const auto next = [&seed](std::uint32_t range) {
        // A linear congruential generator that relies on unsigned wrap-around. The lowest bits of
        // such a generator repeat after few steps, so they are shifted out before the remainder is
        // taken. The range must not be zero.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    std::vector<std::size_t> calls;
    // Declared ahead of its body because the two lambdas need each other: change calls add, and
    // the callbacks that add installs call change.
    std::function<void(std::size_t)> add;
    // One random change to the members: the lists see it at once, the way a game's code makes it.
    const auto change = [&] {
        const std::size_t target = next(static_cast<std::uint32_t>(members.size()));
        Hook* hook = members[target].hook.Get();
        // One change in eight destroys, one creates and the other six toggle, so the population
        // keeps moving without dying out quickly.
        switch (next(8)) {
            case 0:
                // Destroying does not set offBeforeTurn: it is deferred to the end of the frame,
                // so the target still gets its turn in this one.
                if (hook != nullptr && !hook->IsDestroyPending()) {
                    engine::Object::Destroy(hook->GetGameObject());
                }
                break;
            case 1:
                add(members.size());
                break;
            default:
                if (hook != nullptr) {
                    // A hook that has had its turn is already in calls and must stay expected, so
                    // only one still waiting is marked. A hook that was off at the start of the
                    // frame may be marked too, which is harmless, as its entry in runs is false.
                    if (hook->IsActiveAndEnabled() && !members[target].called) {
                        members[target].offBeforeTurn = true;
                    }
                    hook->SetEnabled(!hook->IsEnabled());
                }
                break;
        }
    };
    add = [&](std::size_t index) {
        Hook* hook = world.CreateWith<Hook>("H" + std::to_string(index));
        // Assigned after creation, which works because a new component is not updated within the
        // run under way; an empty std::function would throw when called. The callback finds its
        // entry by index, since a reference into members would dangle once an added member makes
        // the vector grow.
        hook->onUpdate = [&, index] {
            calls.push_back(index);
            members[index].called = true;
            if (next(3) == 0) {
                change();
            }
        };
        members.push_back({hook, false, false});
    };
    for (std::size_t i = 0; i < 60; ++i) {
        add(i);
    }
    for (int frame = 0; frame < 200; ++frame) {
        for (int k = 0; k < 3; ++k) {
            change();
        }
        // The three changes made between frames may have set marks. These must go before the run,
        // as the snapshot below already reflects those changes.
        for (Member& m : members) {
            m.offBeforeTurn = m.called = false;
        }
        // Those created during the run come after these and are not expected.
        std::vector<bool> runs;
        for (const Member& m : members) {
            runs.push_back(m.hook && m.hook->IsActiveAndEnabled());
        }
        calls.clear();
        world.Step();
        std::vector<std::size_t> expected;
        // Goes only as far as the snapshot, so a member created during the run fails the
        // comparison if it is called. Example: with runs {true, false, true} and member 0
        // switching member 2 off in its update, expected is {0}.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i] && !members[i].offBeforeTurn) {
                expected.push_back(i);
            }
        }
        ASSERT_EQ(calls, expected) << "frame " << frame;
    }
}

TEST_F(FrameOrderTest, InactiveObjectCreatesItsComponentsWhenFirstActivated) {
    engine::GameObject* object = world.CreateObject("Hidden");
    // Switched off before the component is added, so Awake is held back: neither AddComponent nor
    // a whole frame brings any call.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(g_calls.empty());
    // Activation calls Awake and OnEnable at once, without a step, and deactivation does the same
    // with OnDisable.
    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    object->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
    g_calls.clear();
    // The object went inactive before any frame could start the component, so even the pending
    // Start must not come.
    world.Step(3);
    EXPECT_TRUE(g_calls.empty()) << "no callbacks and no routines while inactive";
}

TEST_F(FrameOrderTest, FocusEventsComeBeforeUpdatesAndQuitEndsTheRun) {
    world.CreateWith<Recorder>("A");
    world.Step();
    g_calls.clear();
    // Both requests are made before the step and take effect within it: focus is the first entry
    // of that frame and quit the last.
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
    // Fifty fixed steps in one second are 0.02 seconds each, so their number follows time and not
    // the count of frames.
    EXPECT_EQ(counter->fixed, 50);
    engine::Time::SetTimeScale(0.0);
    // At time scale zero RunFor still returns, but no scaled time passes, so the count stays where
    // it was.
    world.RunFor(1.0);
    EXPECT_EQ(counter->fixed, 50);
}

TEST_F(FrameOrderTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    class Thrower : public engine::Component {
    protected:
        void Update() override { throw std::runtime_error("broken update"); }
    };
    // Must be created before the Recorder. Updates run in creation order, so only then does
    // r.Update prove that the frame went on after the throw.
    world.CreateWith<Thrower>("T");
    world.CreateWith<Recorder>("A");
    engine::LogCapture log;
    world.Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Exception, "broken update"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.Update"), g_calls.end());
}

}  // namespace
