/*
 * Holds episode 4's template instantiations, so they compile in this unit.
 */
#include "adventure/Episode04.h"

ADVENTURE_FRAMEWORK_COPY_INSTANCES(4)
