/*
 * Instantiates the shared hotspot template for episode 3, emitting its member code here.
 */
#include "devtools/ep03/PauseActionOnHotspot.h"

#include "adventure/Episode03.h"
#include "devtools/HotspotTimeScale.h"

template class PauseActionOnHotspotFor<adventure::Ep<3>>;
