#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/OnPointerEnterExitInventory.h"

extern template class OnPointerEnterExitInventory<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's area that closes the inventory menu under a resting pointer.
using OnPointerEnterExitInventory = ::OnPointerEnterExitInventory<adventure::Ep<3>>;

}  // namespace Qv_Episode03
