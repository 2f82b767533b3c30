#pragma once

#include <any>
#include <exception>
#include <optional>
#include <typeinfo>

#include "core/YieldingRoutine.h"
#include "engine/Routine.h"

namespace VTL_123 {

// Runs a frame-stepped task and keeps the first value of type T it yields (a value of
// another type, derived or not, does not count), or the error that ended it. The owner
// starts InternalRoutine as a routine, keeps its handle in `task`, waits for it to end and
// then reads Value, which raises the kept error again.
template <typename T>
class ValueTask {
public:
    // The wrapper to start in place of `routine`. It steps `routine`, passes on the waits it
    // asks for, and ends at the first T (not stepping `routine` further), at its end, or at
    // its error. The ValueTask must outlive the routine.
    engine::Routine InternalRoutine(YieldingRoutine routine) {
        for (;;) {
            const bool stepped = routine.MoveNext();
            if (routine.Error()) {
                e = routine.Error();
                co_return;
            }
            if (!stepped) {
                co_return;
            }
            const std::any& current = routine.Current();
            if (current.has_value() && current.type() == typeid(T)) {
                returnVal = std::any_cast<T>(current);
                co_return;
            }
            co_await YieldingRoutine::Honour(current);
        }
    }

    // The captured value; nothing when the wrapped task ended without yielding a T. An error that
    // ended the wrapped task is raised again here, to the caller that asks, within its own frame.
    std::optional<T> Value() const {
        if (e) {
            std::rethrow_exception(e);
        }
        return returnVal;
    }

    std::optional<T> returnVal;
    std::exception_ptr e;
    engine::RoutineHandle task;
};

}  // namespace VTL_123
