#pragma once

#include "framework_integration/ProfileOptionsData.h"

namespace Qv_Episode02 {

// The options record of episode 2's framework copy.
using OptionsData = ProfileOptionsData<2>;

}  // namespace Qv_Episode02
