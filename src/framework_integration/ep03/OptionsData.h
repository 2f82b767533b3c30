#pragma once

#include "framework_integration/ProfileOptionsData.h"

namespace Qv_Episode03 {

// The options record of episode 3's framework copy.
using OptionsData = ProfileOptionsData<3>;

}  // namespace Qv_Episode03
