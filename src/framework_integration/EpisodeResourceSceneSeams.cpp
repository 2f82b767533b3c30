/*
 * Forwards a single start-up call to the installer in each episode's namespace, in episode order,
 * so that callers need not include the four per-episode headers themselves.
 */
#include "framework_integration/EpisodeResourceSceneSeams.h"

#include "framework_integration/ep01/ResourceSceneSeams.h"
#include "framework_integration/ep02/ResourceSceneSeams.h"
#include "framework_integration/ep03/ResourceSceneSeams.h"
#include "framework_integration/ep04/ResourceSceneSeams.h"

void EpisodeResourceSceneSeams::InstallAll() {
    Qv_Episode01::ResourceSceneSeams::Install();
    Qv_Episode02::ResourceSceneSeams::Install();
    Qv_Episode03::ResourceSceneSeams::Install();
    Qv_Episode04::ResourceSceneSeams::Install();
}
