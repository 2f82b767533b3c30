/*
 * Forwards to the shared installer template, instantiated for the Ep type of Qv_Episode02.
 */
#include "framework_integration/ep02/ResourceSceneSeams.h"

#include "adventure/Episode02.h"
#include "framework_integration/FrameworkResourceSceneSeams.h"

namespace Qv_Episode02 {

void ResourceSceneSeams::Install() {
    FrameworkResourceSceneSeams<Ep>::Install();
}

}  // namespace Qv_Episode02
