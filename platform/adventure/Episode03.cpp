/*
 * Holds episode 3's template instantiations; its type registration compiles separately.
 */
#include "adventure/Episode03.h"

ADVENTURE_FRAMEWORK_COPY_INSTANCES(3)
