/*
 * Keeps the label's object across scene loads through the engine itself.
 */
#include "devtools/ep04/FPSDisplay.h"

#include "engine/GameObject.h"

namespace VTL_Episode04 {

void FPSDisplay::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
}

}  // namespace VTL_Episode04
