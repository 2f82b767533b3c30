/*
 * Holds episode 2's template instantiations, so they compile in this unit.
 */
#include "adventure/Episode02.h"

ADVENTURE_FRAMEWORK_COPY_INSTANCES(2)
