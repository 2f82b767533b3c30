#pragma once

#include <string>

#include "core/TargetPlatform.h"

// The names of the target platforms as the log writes them.
class TargetPlatformNames {
public:
    // A value outside the enumeration is written as its number.
    static std::string Of(TargetPlatform platform);
};
