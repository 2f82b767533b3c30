/*
 * Owns one coroutine frame and steps it by hand. After each MoveNext the caller checks Error and
 * Current, and can hand a yielded wait to Honour, which awaits it as an engine routine.
 */
#include "core/YieldingRoutine.h"

#include "engine/Waits.h"

namespace VTL_123 {

YieldingRoutine& YieldingRoutine::operator=(YieldingRoutine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed before the handle is replaced, or it would leak.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

YieldingRoutine::~YieldingRoutine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool YieldingRoutine::MoveNext() {
    // Resuming a finished coroutine is undefined behaviour, so an empty or ended task returns
    // false instead.
    if (!handle_ || handle_.done()) {
        return false;
    }
    // Cleared so that a task ending on this step leaves no earlier value in Current.
    handle_.promise().current.reset();
    handle_.resume();
    return !handle_.done();
}

const std::any& YieldingRoutine::Current() const {
    static const std::any kNothing;
    return handle_ ? handle_.promise().current : kNothing;
}

std::exception_ptr YieldingRoutine::Error() const {
    return handle_ ? handle_.promise().error : nullptr;
}

// The parameter lives in this coroutine's own frame, so the pointers from any_cast stay valid
// across the wait.
engine::Routine YieldingRoutine::Honour(std::any yielded) {
    if (auto* wait = std::any_cast<engine::WaitForSeconds>(&yielded)) {
        co_await *wait;
    } else if (auto* real = std::any_cast<engine::WaitForSecondsRealtime>(&yielded)) {
        co_await *real;
    } else if (std::any_cast<engine::WaitForEndOfFrame>(&yielded)) {
        co_await engine::WaitForEndOfFrame{};
    } else if (std::any_cast<engine::WaitForFixedUpdate>(&yielded)) {
        co_await engine::WaitForFixedUpdate{};
    } else if (auto* until = std::any_cast<engine::WaitUntil>(&yielded)) {
        co_await *until;
    } else if (auto* whileTrue = std::any_cast<engine::WaitWhile>(&yielded)) {
        co_await *whileTrue;
    } else if (auto* operation = std::any_cast<engine::WaitForOperation>(&yielded)) {
        co_await *operation;
    } else {
        co_await engine::NextFrame{};
    }
}

}  // namespace VTL_123
