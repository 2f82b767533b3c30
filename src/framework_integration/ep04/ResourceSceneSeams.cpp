/*
 * Hands episode 4's resource and scene hooks to the shared framework template, instantiated for
 * Ep.
 */
#include "framework_integration/ep04/ResourceSceneSeams.h"

#include "adventure/Episode04.h"
#include "framework_integration/FrameworkResourceSceneSeams.h"

namespace Qv_Episode04 {

void ResourceSceneSeams::Install() {
    FrameworkResourceSceneSeams<Ep>::Install();
}

}  // namespace Qv_Episode04
