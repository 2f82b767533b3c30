#pragma once

// The framework copy of episode 3: Qv_Episode03.

#include "adventure/FrameworkCopies.h"

ADVENTURE_FRAMEWORK_COPY(Qv_Episode03, 3)
