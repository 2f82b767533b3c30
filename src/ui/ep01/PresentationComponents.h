#pragma once

// Episode 1's copies of the presentation components that several episodes carry.

#include "adventure/Episode01.h"
#include "ui/CreditsController.h"
#include "ui/FadeCanvasGroup.h"

extern template class CreditsController<adventure::Ep<1>>;
extern template class FadeCanvasGroup<adventure::Ep<1>>;

namespace VTL_Episode01 {
using CreditsController = ::CreditsController<adventure::Ep<1>>;
using FadeCanvasGroup = ::FadeCanvasGroup<adventure::Ep<1>>;

// Makes episode 1's presentation components known to the engine's reflection.
void RegisterPresentationTypes();
}  // namespace VTL_Episode01
