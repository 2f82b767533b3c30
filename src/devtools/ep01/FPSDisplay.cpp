/*
 * Adds just the persistence at start; smoothing and drawing come from the base class.
 */
#include "devtools/ep01/FPSDisplay.h"

#include "core/PersistentObjectRegistry.h"
#include "engine/GameObject.h"

namespace VTL_Episode01 {

void FPSDisplay::Start() {
    PersistentObjectRegistry::MakePersistent(GetGameObject());
}

}  // namespace VTL_Episode01
