#pragma once

// The framework copy of episode 2: Qv_Episode02.

#include "adventure/FrameworkCopies.h"

ADVENTURE_FRAMEWORK_COPY(Qv_Episode02, 2)
