#pragma once

#include "adventure/Episode02.h"
#include "localization/LocalizationALReferences.h"

extern template class LocalizationALReferences<::adventure::Ep<2>>;

namespace VTL_Episode02 {

// Episode 2's copy, on its own framework.
using LocalizationALReferences = ::LocalizationALReferences<::adventure::Ep<2>>;

}  // namespace VTL_Episode02
