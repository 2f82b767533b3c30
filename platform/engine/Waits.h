#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"

// The waits a routine can co_await. Every wait resumes no earlier than the next frame's routine
// phase, except WaitForEndOfFrame (end of this frame) and WaitForFixedUpdate (after the next
// fixed step). Nested routines and WaitObject are awaited directly (see Routine.h, WaitObject.h).
//
// g++ 12 copies an aggregate or lambda temporary of a co_await or co_yield operand bit by bit and
// destroys both copies: a shared count drops one too low, a callable is freed twice. So the waits
// that own something (a condition, an operation) have constructors and are awaited by name only,
//   engine::WaitUntil loaded{[this] { return ready; }};
//   co_await loaded;
// and no co_await or co_yield operand holds a lambda (scripts/check-coroutines). The waits that
// own nothing may be awaited as braced temporaries.
namespace engine {

// Refuses `co_await W{...}` at compile time; a named W is awaited as it is.
template <class W>
struct AwaitedByName {
    const W& operator co_await() const& { return static_cast<const W&>(*this); }
    void operator co_await() && = delete;
};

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
struct WaitUntil : AwaitedByName<WaitUntil> {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the condition no longer holds.
struct WaitWhile : AwaitedByName<WaitWhile> {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase after the operation is done.
struct WaitForOperation : AwaitedByName<WaitForOperation> {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> operation) : operation(std::move(operation)) {}
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

static_assert(std::is_trivially_destructible_v<NextFrame> &&
                  std::is_trivially_destructible_v<WaitForSeconds> &&
                  std::is_trivially_destructible_v<WaitForSecondsRealtime> &&
                  std::is_trivially_destructible_v<WaitForEndOfFrame> &&
                  std::is_trivially_destructible_v<WaitForFixedUpdate>,
              "a wait awaited as a braced temporary owns nothing");

}  // namespace engine
