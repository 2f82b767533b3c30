#pragma once

// The framework copy of episode 1: Qv_Episode01.

#include "adventure/FrameworkCopies.h"

ADVENTURE_FRAMEWORK_COPY(Qv_Episode01, 1)
