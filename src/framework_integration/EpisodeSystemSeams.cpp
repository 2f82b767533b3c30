/*
 * Fans one start-up call out to the four per-episode installers, one after the other, keeping
 * their headers out of the caller's includes.
 */
#include "framework_integration/EpisodeSystemSeams.h"

#include "framework_integration/ep01/SystemSeams.h"
#include "framework_integration/ep02/SystemSeams.h"
#include "framework_integration/ep03/SystemSeams.h"
#include "framework_integration/ep04/SystemSeams.h"

void EpisodeSystemSeams::InstallAll() {
    Qv_Episode01::SystemSeams::Install();
    Qv_Episode02::SystemSeams::Install();
    Qv_Episode03::SystemSeams::Install();
    Qv_Episode04::SystemSeams::Install();
}
