/*
 * Checks when coroutine routines start, wait, nest and end. Calling a coroutine member creates a
 * Routine, StartRoutine runs it at once up to its first wait, and world.Step or RunFor then
 * resumes it when that wait is over. A loop that counts before waiting for NextFrame therefore
 * shows one more than the frames stepped, and most expected numbers below follow from that.
 * Stopping a routine destroys its coroutine frame, which the tests observe through local guards,
 * shared counts and the number of routines in the runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/AsyncOperation.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/WaitObject.h"
#include "engine/Waits.h"
#include "engine/testing/TestWorld.h"

namespace {

// Serves as the plain component that the tests run routines on. The counter goes up before each
// wait, so it shows how often a body was entered or resumed, while done is set only after the wait
// has ended.
class Host : public engine::Component {
public:
    int steps = 0;
    bool done = false;

    engine::Routine ScaledWait(double seconds) {
        ++steps;
        co_await engine::WaitForSeconds{seconds};
        done = true;
    }
    engine::Routine RealWait(double seconds) {
        ++steps;
        co_await engine::WaitForSecondsRealtime(seconds);
        done = true;
    }
    engine::Routine Forever() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
    engine::Routine Named() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
    // The initializer uses world, so this member has to stay declared after it.
    Host* host = world.CreateWith<Host>("Host");
};

TEST_F(RoutineTest, StartingRunsToTheFirstWait) {
    host->StartRoutine(host->ScaledWait(0.5));
    // No frame has been stepped yet, so this 1 comes from StartRoutine itself.
    EXPECT_EQ(host->steps, 1);
    EXPECT_FALSE(host->done);
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    engine::Time::SetTimeScale(0.0);
    Host* other = world.CreateWith<Host>("Other");
    host->StartRoutine(host->ScaledWait(0.5));
    other->StartRoutine(other->RealWait(0.5));
    // Two seconds are four times the wait, yet at scale 0 no scaled time passes and only the
    // real-time wait can end.
    world.RunFor(2.0);
    EXPECT_FALSE(host->done);
    EXPECT_TRUE(other->done);
    engine::Time::SetTimeScale(1.0);
    // The scaled wait still has its full 0.5 s ahead: 0.45 s falls short, and the further 0.1 s
    // makes 0.55 s.
    world.RunFor(0.45);
    EXPECT_FALSE(host->done);
    world.RunFor(0.1);
    EXPECT_TRUE(host->done);
}

TEST_F(RoutineTest, ScaledWaitEndsInTheFirstFrameAtOrPastItsEnd) {
    host->StartRoutine(host->ScaledWait(0.25));
    // Frames of 1/60 s: 0.25 s is reached in the 15th frame.
    world.Step(14);
    // 14 frames make about 0.233 s, still short of 0.25 s.
    EXPECT_FALSE(host->done);
    world.Step();
    EXPECT_TRUE(host->done);
}

TEST_F(RoutineTest, RealTimeWaitEndIsFixedWhenTheWaitIsCreated) {
    struct Holder : engine::Component {
        bool done = false;
        engine::Routine Late() {
            // The end is set here, 0.5 s from the start of the routine. If it were counted from
            // the co_await further down, the routine would need about 1 s and not be done after
            // 0.51 s and two frames.
            engine::WaitForSecondsRealtime wait(0.5);
            co_await engine::WaitForSeconds{0.5};
            co_await wait;
            done = true;
        }
    };
    auto* holder = world.CreateWith<Holder>("Holder");
    holder->StartRoutine(holder->Late());
    world.RunFor(0.51);
    world.Step(2);
    EXPECT_TRUE(holder->done) << "the real-time end passed while the first wait ran";
}

TEST_F(RoutineTest, DeactivationDestroyAndStopEndRoutines) {
    host->StartRoutine(host->Forever());
    world.Step(3);
    // One count comes from the start and three from the frames.
    EXPECT_EQ(host->steps, 4);
    host->GetGameObject()->SetActive(false);
    host->GetGameObject()->SetActive(true);
    world.Step(3);
    EXPECT_EQ(host->steps, 4) << "deactivation stops the routine for good";

    engine::RoutineHandle handle = host->StartRoutine(host->Forever());
    world.Step();
    host->StopRoutine(handle);
    world.Step(2);
    // The count was 4; the start adds one and the single frame before the stop another, while the
    // two frames after it add nothing.
    EXPECT_EQ(host->steps, 6);

    host->StartRoutine(host->Forever());
    host->StartRoutine(host->Forever());
    host->StopAllRoutines();
    world.Step(2);
    // Each of the two starts counts once before StopAllRoutines ends both, so 6 + 2 = 8.
    EXPECT_EQ(host->steps, 8);

    host->StartRoutine(host->Forever());
    engine::Object::Destroy(host->GetGameObject());
    world.Step(3);
    // Destroying the object must also remove its routine from the runtime's list, not merely keep
    // it from being resumed.
    EXPECT_EQ(world.GetRuntime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAComponentsRoutinesTakesTheirNestedOnesAndLeavesTheOthers) {
    // Sets its flag when the frame that holds it ends.
    struct Ended {
        bool* flag;
        ~Ended() { *flag = true; }
    };
    struct Nester : engine::Component {
        int inner = 0;
        bool innerEnded = false;
        engine::Routine Inner() {
            // This local lives in the coroutine frame, so its destructor shows the moment the
            // frame is destroyed, even though the endless loop never returns.
            const Ended ended{&innerEnded};
            for (;;) {
                ++inner;
                co_await engine::NextFrame{};
            }
        }
        engine::Routine Outer() { co_await Inner(); }
    };
    auto* a = world.CreateWith<Nester>("A");
    auto* b = world.CreateWith<Nester>("B");
    a->StartRoutine(a->Outer());
    const engine::RoutineHandle bOuter = b->StartRoutine(b->Outer());
    host->StartRoutine(host->Forever());
    world.Step(2);
    // Awaiting Inner runs it at once, so it counts 1 at the start and 2 more in the two frames.
    EXPECT_EQ(a->inner, 3);
    // Nested routines are counted on their own: an outer and an inner one for both A and B, plus
    // the one on host.
    EXPECT_EQ(world.GetRuntime().Routines().Count(), 5u);

    a->StopAllRoutines();
    EXPECT_TRUE(a->innerEnded) << "a routine stopped outside any routine ends at once";
    // Only the outer handle is given here, while A above stops everything its component runs; the
    // nested routine has to end either way.
    b->StopRoutine(bOuter);
    EXPECT_TRUE(b->innerEnded) << "the nested routine goes with the one that awaits it";
    world.Step(2);
    EXPECT_EQ(a->inner, 3);
    EXPECT_EQ(b->inner, 3);
    // The routine on host ran through all four frames so far, 1 + 4 = 5, untouched by the stops on
    // A and B.
    EXPECT_EQ(host->steps, 5);
    EXPECT_EQ(world.GetRuntime().Routines().Count(), 1u);

    // A routine that stops its own component's routines runs on to its next wait, and no further.
    struct SelfStopper : engine::Component {
        int after = 0;
        bool ended = false;
        engine::Routine Run() {
            const Ended guard{&ended};
            co_await engine::NextFrame{};
            // A coroutine may only be destroyed while it is suspended, so this call cannot end the
            // frame it runs in. The line after it still executes, and the next co_await is where
            // the routine can be removed.
            StopAllRoutines();
            ++after;
            co_await engine::NextFrame{};
            ++after;
        }
    };
    auto* stopper = world.CreateWith<SelfStopper>("S");
    stopper->StartRoutine(stopper->Run());
    world.Step();
    EXPECT_EQ(stopper->after, 1);
    EXPECT_TRUE(stopper->ended) << "its frame ends with the frame's routine pass";
    world.Step(2);
    EXPECT_EQ(stopper->after, 1);
    EXPECT_EQ(host->steps, 8);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndStartsNothing) {
    host->GetGameObject()->SetActive(false);
    engine::LogCapture log;
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    // Forever() was called to create the routine, so a count of 0 also shows that creating one
    // does not run its body.
    EXPECT_EQ(host->steps, 0);
    EXPECT_TRUE(log.Contains("is inactive"));
}

TEST_F(RoutineTest, RoutinesStartAndStopByName) {
    // A name can only be started once it is registered for the component's type, so this has to
    // come first.
    engine::TypeRegistry::Component<Host>("RoutineTestHost").Routine("Named", &Host::Named);
    EXPECT_TRUE(host->StartRoutine("Named"));
    world.Step(2);
    EXPECT_EQ(host->steps, 3);
    // StopRoutine also accepts a handle; the explicit string_view selects the overload that takes
    // a name.
    host->StopRoutine(std::string_view("Named"));
    world.Step(2);
    EXPECT_EQ(host->steps, 3);
    engine::LogCapture log;
    EXPECT_FALSE(host->StartRoutine("Missing"));
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentAndPassesItsError) {
    struct Nest : engine::Component {
        std::vector<std::string> trace;
        engine::Routine Inner(bool fail) {
            trace.push_back("inner start");
            co_await engine::NextFrame{};
            trace.push_back("inner end");
            if (fail) {
                throw std::runtime_error("inner failed");
            }
        }
        engine::Routine Outer(bool fail) {
            trace.push_back("outer start");
            try {
                co_await Inner(fail);
                trace.push_back("outer after inner");
            } catch (const std::exception& e) {
                trace.push_back(std::string("caught ") + e.what());
            }
        }
    };
    auto* nest = world.CreateWith<Nest>("Nest");
    nest->StartRoutine(nest->Outer(false));
    nest->StartRoutine(nest->Outer(true));
    world.Step(2);
    // Both routines reach their inner wait before any frame runs, hence the two start pairs.
    // Afterwards each parent continues right behind its own inner routine, before the other
    // routine gets its turn. The exception leaves Inner at the co_await in Outer, where an
    // ordinary catch can take it.
    EXPECT_EQ(nest->trace, (std::vector<std::string>{"outer start", "inner start", "outer start",
                                                     "inner start", "inner end", "outer after inner",
                                                     "inner end", "caught inner failed"}));
    EXPECT_EQ(world.GetRuntime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnUncaughtErrorIsLoggedAndEndsOnlyThatRoutine) {
    struct Failing : engine::Component {
        engine::Routine Run() {
            co_await engine::NextFrame{};
            throw std::runtime_error("boom");
        }
    };
    auto* failing = world.CreateWith<Failing>("F");
    host->StartRoutine(host->Forever());
    engine::LogCapture log;
    failing->StartRoutine(failing->Run());
    world.Step(3);
    EXPECT_TRUE(log.Contains("boom"));
    // The routine on host counts 1 + 3 frames, so the exception thrown in the first frame did not
    // disturb the others.
    EXPECT_EQ(host->steps, 4);
}

TEST_F(RoutineTest, ConditionsWaitObjectsAndOperations) {
    struct Waiter : engine::Component {
        struct Gate : engine::WaitObject {
            bool open = false;
            bool KeepWaiting() override { return !open; }
        };
        Gate gate;
        bool flag = false;
        std::shared_ptr<engine::AsyncOperation> operation = std::make_shared<engine::AsyncOperation>();
        std::vector<std::string> trace;
        // The four waits follow one another, and each is released from outside between two frames.
        // The trace thus shows which wait the routine has passed, and one frame is enough to
        // notice each change.
        engine::Routine Run() {
            engine::WaitUntil raised{[this] { return flag; }};
            co_await raised;
            trace.push_back("until");
            engine::WaitWhile lowered{[this] { return flag; }};
            co_await lowered;
            trace.push_back("while");
            co_await gate;
            trace.push_back("gate");
            engine::WaitForOperation finished{operation};
            co_await finished;
            trace.push_back("operation");
        }
    };
    auto* w = world.CreateWith<Waiter>("W");
    w->StartRoutine(w->Run());
    world.Step(2);
    EXPECT_TRUE(w->trace.empty());
    w->flag = true;
    world.Step();
    // The same flag serves both conditions: raising it ended WaitUntil, and the routine now sits
    // in WaitWhile until it is lowered again.
    w->flag = false;
    world.Step();
    w->gate.open = true;
    world.Step();
    EXPECT_EQ(w->trace, (std::vector<std::string>{"until", "while", "gate"}));
    w->operation->Complete();
    world.Step();
    EXPECT_EQ(w->trace.back(), "operation");
}

// The waits that own an operation or a condition hand each back exactly once, whether the routine
// runs past them or is stopped while it waits: a second destruction of the awaited copy drops a
// shared count one too low (the sanitizer build reports the use after free).
TEST_F(RoutineTest, WaitsReleaseTheirOperationAndConditionOnce) {
    struct Waiter : engine::Component {
        std::shared_ptr<engine::AsyncOperation> operation = std::make_shared<engine::AsyncOperation>();
        std::shared_ptr<int> token = std::make_shared<int>(7);
        bool open = false;
        bool finished = false;
        engine::Routine Run() {
            engine::WaitForOperation done{operation};
            co_await done;
            // This copy lives in the coroutine frame and the condition below captures another, so
            // the token's count stays above 1 for as long as the frame exists.
            std::shared_ptr<int> held = token;
            engine::WaitUntil opened{[this, held] { return open; }};
            co_await opened;
            finished = true;
        }
    };
    for (const bool stopWhileWaiting : {false, true}) {
        auto* w = world.CreateWith<Waiter>("W");
        w->StartRoutine(w->Run());
        // The operation is already complete when the frames run, so the routine gets past it and
        // is waiting on the condition when the count is checked.
        w->operation->Complete();
        world.Step(2);
        EXPECT_GT(w->token.use_count(), 1) << "waiting on the condition";
        if (stopWhileWaiting) {
            w->StopAllRoutines();
        } else {
            w->open = true;
            world.Step(2);
            EXPECT_TRUE(w->finished);
        }
        // With the frame gone, only the component's own members may still hold the two objects. A
        // higher count would mean a leaked copy, a lower one a copy released twice.
        EXPECT_EQ(w->operation.use_count(), 1);
        EXPECT_EQ(w->token.use_count(), 1);
    }
}

TEST_F(RoutineTest, FixedUpdateWaitResumesAfterEachFixedStep) {
    struct Fixed : engine::Component {
        int resumed = 0;
        engine::Routine Run() {
            for (;;) {
                co_await engine::WaitForFixedUpdate{};
                ++resumed;
            }
        }
    };
    auto* f = world.CreateWith<Fixed>("F");
    f->StartRoutine(f->Run());
    world.RunFor(1.0);
    // 50 resumptions in one second mean fixed steps of 0.02 s. The same second has about 60
    // frames, so a wait tied to frames would give a different count.
    EXPECT_EQ(f->resumed, 50);
}

}  // namespace
