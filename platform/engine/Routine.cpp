/*
 * Owns a coroutine frame until Release hands it to the scheduler, and lets one routine await
 * another.
 */
#include "engine/Routine.h"

#include "engine/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::await_suspend(Handle parent) {
    parent_ = parent;
    // The child runs to its first wait inside this call. On 0 nothing is left to wait for, and
    // returning false lets the parent go on at once.
    const std::uint64_t child = Runtime::Current().Routines().StartChild(parent, Release());
    if (child == 0) {
        return false;
    }
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Child);
    wait.child = child;
    parent.promise().wait = std::move(wait);
    return true;
}

void Routine::await_resume() {
    if (parent_ && parent_.promise().childError) {
        // The exchange clears the error, so a later await does not throw it again.
        std::rethrow_exception(std::exchange(parent_.promise().childError, nullptr));
    }
}

}  // namespace engine
