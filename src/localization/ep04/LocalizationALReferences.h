#pragma once

#include "adventure/Episode04.h"
#include "localization/LocalizationALReferences.h"

extern template class LocalizationALReferences<::adventure::Ep<4>>;

namespace VTL_Episode04 {

// Episode 4's copy, on its own framework.
using LocalizationALReferences = ::LocalizationALReferences<::adventure::Ep<4>>;

}  // namespace VTL_Episode04
