/*
 * Forwards to the shared resource and scene installer, instantiated for episode 1's framework
 * copy.
 */
#include "framework_integration/ep01/ResourceSceneSeams.h"

#include "adventure/Episode01.h"
#include "framework_integration/FrameworkResourceSceneSeams.h"

namespace Qv_Episode01 {

void ResourceSceneSeams::Install() {
    FrameworkResourceSceneSeams<Ep>::Install();
}

}  // namespace Qv_Episode01
