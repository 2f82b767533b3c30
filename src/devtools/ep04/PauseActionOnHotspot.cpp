/*
 * Instantiates the shared hotspot template for episode 4, emitting its member code here.
 */
#include "devtools/ep04/PauseActionOnHotspot.h"

#include "adventure/Episode04.h"
#include "devtools/HotspotTimeScale.h"

template class PauseActionOnHotspotFor<adventure::Ep<4>>;
