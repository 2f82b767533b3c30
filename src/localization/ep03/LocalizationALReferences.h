#pragma once

#include "adventure/Episode03.h"
#include "localization/LocalizationALReferences.h"

extern template class LocalizationALReferences<::adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's copy, on its own framework.
using LocalizationALReferences = ::LocalizationALReferences<::adventure::Ep<3>>;

}  // namespace Qv_Episode03
