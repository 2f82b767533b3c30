/*
 * Holds episode 1's template instantiations, so they compile in this unit.
 */
#include "adventure/Episode01.h"

ADVENTURE_FRAMEWORK_COPY_INSTANCES(1)
