#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class WaitObject;

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// What a suspended routine waits for; set by the awaitables in Waits.h.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        None,
        NextFrame,
        ScaledTime,
        RealTime,
        EndOfFrame,
        FixedUpdate,
        Condition,
        Child,
        Operation,
        Object
    };
    Kind kind = Kind::None;
    double until = 0.0;
    std::int64_t notBeforeFrame = 0;
    std::int64_t fixedStep = 0;
    bool conditionValue = true;  // resume when condition() == conditionValue
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    WaitObject* object = nullptr;
    std::uint64_t child = 0;

    static RoutineWait Of(Kind kind) {
        RoutineWait wait;
        wait.kind = kind;
        return wait;
    }
};

// A C++20 coroutine run by the engine's routine scheduler, owned by a component.
//   engine::Routine Fade() { while (...) { ...; co_await engine::NextFrame{}; } }
// Start it with Component::StartRoutine. Awaiting a Routine from another routine runs it as a
// nested routine: the outer one resumes when the inner one ends, and an exception thrown by the
// inner one is rethrown at the co_await.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::exception_ptr childError;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside a routine: see above.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
    Handle parent_;
};

}  // namespace engine
