#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/OnPointerEnterExitInventory.h"

extern template class OnPointerEnterExitInventory<adventure::Ep<4>>;

namespace VTL_Episode04 {

// Episode 4's area that closes the inventory menu under a resting pointer.
using OnPointerEnterExitInventory = ::OnPointerEnterExitInventory<adventure::Ep<4>>;

}  // namespace VTL_Episode04
