#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Routine.h"

// The waits a routine can co_await. Every wait resumes no earlier than the next frame's routine
// phase, except WaitForEndOfFrame (end of this frame) and WaitForFixedUpdate (after the next
// fixed step). Nested routines and WaitObject are awaited directly (see Routine.h, WaitObject.h).
namespace engine {

// Suspends h on wait; the scheduler resumes it when the wait is over.
void SuspendRoutine(Routine::Handle h, RoutineWait wait);

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        SuspendRoutine(h, RoutineWait::Of(RoutineWait::Kind::NextFrame));
    }
    void await_resume() const noexcept {}
};

// Scaled game time: stands still while the time scale is 0.
struct WaitForSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Real time; the end is fixed when the wait is created, not when it is awaited.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds);
    double until = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        SuspendRoutine(h, RoutineWait::Of(RoutineWait::Kind::EndOfFrame));
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        SuspendRoutine(h, RoutineWait::Of(RoutineWait::Kind::FixedUpdate));
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase after the operation is done.
struct WaitForOperation {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
