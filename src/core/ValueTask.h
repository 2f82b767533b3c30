#pragma once

#include <any>
#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/YieldingRoutine.h"
#include "engine/Routine.h"

namespace VTL_123 {

// Runs a frame-stepped task and keeps the first value of type T it yields (a value of
// another type, derived or not, does not count), or the error that ended it. The owner
// starts InternalRoutine as a routine, keeps its handle in `task`, waits for it to end and
// then reads Value.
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

    // The captured value (the default of T when none was yielded); nothing when an error
    // ended the wrapped task, whose message ErrorMessage gives.
    std::optional<T> Value() const {
        if (e) {
            return std::nullopt;
        }
        return returnVal;
    }

    bool Failed() const { return static_cast<bool>(e); }

    std::string ErrorMessage() const {
        if (!e) {
            return {};
        }
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "unknown error";
        }
    }

    T returnVal{};
    std::exception_ptr e;
    engine::RoutineHandle task;
};

}  // namespace VTL_123
