/*
 * Turns an awaited wait into a RoutineWait record kept in the suspended routine's promise. Each
 * await_suspend picks the kind and fills in what that kind needs, then SuspendRoutine adds the
 * frame and fixed-step marks.
 */
#include "engine/Waits.h"

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/WaitObject.h"

namespace engine {

void SuspendRoutine(Routine::Handle h, RoutineWait wait) {
    // Both marks are set whatever the kind: suspending in frame 10 after 4 fixed steps stores 11
    // and 5.
    wait.notBeforeFrame = Time::FrameCount() + 1;
    wait.fixedStep = Runtime::Current().FixedStepCount() + 1;
    h.promise().wait = std::move(wait);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::ScaledTime);
    // Counted from the await, so 2 seconds awaited at 5.0 end at 7.0.
    wait.until = Time::ScaledTime() + seconds;
    SuspendRoutine(h, std::move(wait));
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds)
    : until(Time::RealtimeSinceStartup() + seconds) {}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::RealTime);
    wait.until = until;
    SuspendRoutine(h, std::move(wait));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Condition);
    wait.condition = condition;
    // WaitUntil and WaitWhile share one kind; conditionValue is the answer that ends the wait.
    wait.conditionValue = true;
    SuspendRoutine(h, std::move(wait));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Condition);
    wait.condition = condition;
    wait.conditionValue = false;
    SuspendRoutine(h, std::move(wait));
}

void WaitForOperation::await_suspend(Routine::Handle h) const {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Operation);
    wait.operation = operation;
    SuspendRoutine(h, std::move(wait));
}

void WaitObject::await_suspend(Routine::Handle h) {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Object);
    wait.object = this;
    SuspendRoutine(h, std::move(wait));
}

}  // namespace engine
