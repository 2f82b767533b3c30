/*
 * Hands the label's object to the persistent registry at start, so it outlives its scene.
 */
#include "devtools/ep02/FPSDisplay.h"

#include "core/PersistentObjectRegistry.h"
#include "engine/GameObject.h"

namespace VTL_Episode02 {

void FPSDisplay::Start() {
    PersistentObjectRegistry::MakePersistent(GetGameObject());
}

}  // namespace VTL_Episode02
