/*
 * Forwards to the shared installer template, instantiated for the Ep type of Qv_Episode03.
 */
#include "framework_integration/ep03/ResourceSceneSeams.h"

#include "adventure/Episode03.h"
#include "framework_integration/FrameworkResourceSceneSeams.h"

namespace Qv_Episode03 {

void ResourceSceneSeams::Install() {
    FrameworkResourceSceneSeams<Ep>::Install();
}

}  // namespace Qv_Episode03
