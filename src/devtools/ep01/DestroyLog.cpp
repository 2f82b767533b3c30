/*
 * Writes the object's name at error level as it is destroyed, which makes it stand out in the log.
 */
#include "devtools/ep01/DestroyLog.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace VTL_Episode01 {

void DestroyLog::OnDestroy() {
    engine::Log::Error("Destroyed " + std::string(Name()), GetGameObject());
}

}  // namespace VTL_Episode01
