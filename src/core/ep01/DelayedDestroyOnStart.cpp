/*
 * Starts a routine that waits DestroyAfter seconds, one by default, and then destroys the whole
 * object, not just this component.
 */
#include "core/ep01/DelayedDestroyOnStart.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace VTL_Episode01 {

void DelayedDestroyOnStart::Start() {
    StartRoutine(DestroyLater());
}

engine::Routine DelayedDestroyOnStart::DestroyLater() {
    co_await engine::WaitForSeconds{DestroyAfter};
    engine::Object::Destroy(GetGameObject());
}

}  // namespace VTL_Episode01
