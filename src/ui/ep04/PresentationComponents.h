#pragma once

// Episode 4's copies of the presentation components that several episodes carry, in VTL_Episode04.

#include "adventure/Episode04.h"
#include "ui/CreditsController.h"
#include "ui/FadeCanvasGroup.h"
#include "ui/InGameUIButtonsAnimator.h"
#include "ui/SubtitlesCleaner.h"
#include "ui/VTLComicBoxesFader.h"
#include "ui/VTLLoadScreenAdjuster.h"

extern template class CreditsController<adventure::Ep<4>>;
extern template class FadeCanvasGroup<adventure::Ep<4>>;
extern template class VTLComicBoxesFader<adventure::Ep<4>>;
extern template class VTLLoadScreenAdjuster<adventure::Ep<4>>;
extern template class SubtitlesCleaner<adventure::Ep<4>>;
extern template class InGameUIButtonsAnimator<adventure::Ep<4>>;

namespace VTL_Episode04 {
using CreditsController = ::CreditsController<adventure::Ep<4>>;
using FadeCanvasGroup = ::FadeCanvasGroup<adventure::Ep<4>>;
using VTLComicBoxesFader = ::VTLComicBoxesFader<adventure::Ep<4>>;
using VTLLoadScreenAdjuster = ::VTLLoadScreenAdjuster<adventure::Ep<4>>;
using SubtitlesCleaner = ::SubtitlesCleaner<adventure::Ep<4>>;
using InGameUIButtonsAnimator = ::InGameUIButtonsAnimator<adventure::Ep<4>>;

// Makes episode 4's presentation components known to the engine's reflection.
void RegisterPresentationTypes();
}  // namespace VTL_Episode04
