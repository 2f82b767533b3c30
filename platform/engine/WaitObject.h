#pragma once

#include "engine/Routine.h"

namespace engine {

// A wait defined by its own keep-waiting answer, asked once per frame in the routine phase
// (from the next frame on). Awaited by reference (co_await wait); it must outlive the wait.
class WaitObject {
public:
    virtual ~WaitObject() = default;
    virtual bool KeepWaiting() = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
