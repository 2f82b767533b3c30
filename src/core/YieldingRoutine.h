#pragma once

#include <any>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"

namespace VTL_123 {

// A frame-stepped task that yields values as well as waits: `co_yield` an engine wait
// (NextFrame, WaitForSeconds, ...) to be honoured by whoever steps it, `co_yield nullptr`
// for one frame, or any other value to hand it out. Its owner steps it with MoveNext; an
// error thrown inside it ends it and is kept, never passed on.
class YieldingRoutine {
public:
    struct promise_type {
        // Declared so that a member coroutine's object is never taken as the first field.
        promise_type() = default;

        std::any current;
        std::exception_ptr error;

        YieldingRoutine get_return_object() {
            return YieldingRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) {
            current.reset();
            return {};
        }
        template <typename V>
        std::suspend_always yield_value(V&& value) {
            current = std::forward<V>(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    YieldingRoutine() = default;
    YieldingRoutine(YieldingRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    YieldingRoutine& operator=(YieldingRoutine&& other) noexcept;
    YieldingRoutine(const YieldingRoutine&) = delete;
    YieldingRoutine& operator=(const YieldingRoutine&) = delete;
    ~YieldingRoutine();

    // Runs the task to its next yield; false once it has ended or failed.
    bool MoveNext();
    // What the last step yielded; empty for a frame wait or before the first step.
    const std::any& Current() const;
    // The error that ended the task, if one did.
    std::exception_ptr Error() const;

    // A routine that waits as `yielded` asks: the engine waits it may hold are awaited as
    // they are; nothing, or any other value, waits one frame.
    static engine::Routine Honour(std::any yielded);

private:
    explicit YieldingRoutine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace VTL_123
