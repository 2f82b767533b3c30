#pragma once

#include "framework_integration/ProfileOptionsData.h"

namespace Qv_Episode04 {

// The options record of episode 4's framework copy.
using OptionsData = ProfileOptionsData<4>;

}  // namespace Qv_Episode04
