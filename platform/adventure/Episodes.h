#pragma once

// The four copies of the framework: Qv_Episode01 to Qv_Episode04.

#include "adventure/Ep.h"
#include "adventure/FrameworkCopies.h"
#include "adventure/FrameworkGlobalVariables.h"
#include "adventure/FrameworkSaveText.h"
#include "adventure/FrameworkTypes.h"

ADVENTURE_FRAMEWORK_COPY(Qv_Episode01, 1)
ADVENTURE_FRAMEWORK_COPY(Qv_Episode02, 2)
ADVENTURE_FRAMEWORK_COPY(Qv_Episode03, 3)
ADVENTURE_FRAMEWORK_COPY(Qv_Episode04, 4)
