/*
 * Starts a delayed activation on each enable; the target is looked up after the wait, not before
 * it.
 */
#include "devtools/TestTimedEnable.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"

void TestTimedEnable::OnEnable() {
    StartRoutine(EnableLater());
}

engine::Routine TestTimedEnable::EnableLater() {
    co_await engine::WaitForSeconds{TimeBeforeEnable};
    // The object may have been destroyed during the wait, so the reference is resolved here.
    if (engine::GameObject* object = ObjectToEnable.Get()) {
        object->SetActive(true);
    }
}
