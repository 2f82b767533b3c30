#pragma once

// Episode 2's copies of the presentation components that several episodes carry.

#include "adventure/Episode02.h"
#include "ui/CreditsController.h"
#include "ui/FadeCanvasGroup.h"
#include "ui/SubtitlesCleaner.h"

extern template class CreditsController<adventure::Ep<2>>;
extern template class FadeCanvasGroup<adventure::Ep<2>>;
extern template class SubtitlesCleaner<adventure::Ep<2>>;

namespace VTL_Episode02 {
using CreditsController = ::CreditsController<adventure::Ep<2>>;
using FadeCanvasGroup = ::FadeCanvasGroup<adventure::Ep<2>>;
using SubtitlesCleaner = ::SubtitlesCleaner<adventure::Ep<2>>;

// Makes episode 2's presentation components known to the engine's reflection.
void RegisterPresentationTypes();
}  // namespace VTL_Episode02
