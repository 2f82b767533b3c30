#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/OnPointerEnterExitInventory.h"

extern template class OnPointerEnterExitInventory<adventure::Ep<2>>;

namespace VTL_Episode02 {

// Episode 2's area that closes the inventory menu under a resting pointer.
using OnPointerEnterExitInventory = ::OnPointerEnterExitInventory<adventure::Ep<2>>;

}  // namespace VTL_Episode02
