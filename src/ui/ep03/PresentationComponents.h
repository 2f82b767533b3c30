#pragma once

// Episode 3's copies of the presentation components that several episodes carry, in Qv_Episode03.

#include "adventure/Episode03.h"
#include "ui/CreditsController.h"
#include "ui/FadeCanvasGroup.h"
#include "ui/InGameUIButtonsAnimator.h"
#include "ui/SubtitlesCleaner.h"
#include "ui/VTLComicBoxesFader.h"
#include "ui/VTLLoadScreenAdjuster.h"

extern template class CreditsController<adventure::Ep<3>>;
extern template class FadeCanvasGroup<adventure::Ep<3>>;
extern template class VTLComicBoxesFader<adventure::Ep<3>>;
extern template class VTLLoadScreenAdjuster<adventure::Ep<3>>;
extern template class SubtitlesCleaner<adventure::Ep<3>>;
extern template class InGameUIButtonsAnimator<adventure::Ep<3>>;

namespace Qv_Episode03 {
using CreditsController = ::CreditsController<adventure::Ep<3>>;
using FadeCanvasGroup = ::FadeCanvasGroup<adventure::Ep<3>>;
using VTLComicBoxesFader = ::VTLComicBoxesFader<adventure::Ep<3>>;
using VTLLoadScreenAdjuster = ::VTLLoadScreenAdjuster<adventure::Ep<3>>;
using SubtitlesCleaner = ::SubtitlesCleaner<adventure::Ep<3>>;
using InGameUIButtonsAnimator = ::InGameUIButtonsAnimator<adventure::Ep<3>>;

// Makes episode 3's presentation components known to the engine's reflection.
void RegisterPresentationTypes();
}  // namespace Qv_Episode03
