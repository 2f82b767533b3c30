#pragma once

// The four copies of the framework, Qv_Episode01 to Qv_Episode04, for code that works on all of them.
// A file that uses one copy includes that copy's header only (adventure/Episode02.h, ...).

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
