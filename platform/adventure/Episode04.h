#pragma once

// The framework copy of episode 4: Qv_Episode04.

#include "adventure/FrameworkCopies.h"

ADVENTURE_FRAMEWORK_COPY(Qv_Episode04, 4)
