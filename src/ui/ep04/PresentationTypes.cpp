/*
 * Holds the explicit instantiations behind the header's extern declarations for episode 4, and
 * calls the same shared registration routine as episode 3 with its own namespace name, once per
 * process thanks to a static flag.
 */
#include "ui/ep04/PresentationComponents.h"

#include "ui/PresentationTypeRegistration.h"

template class CreditsController<adventure::Ep<4>>;
template class FadeCanvasGroup<adventure::Ep<4>>;
template class VTLComicBoxesFader<adventure::Ep<4>>;
template class VTLLoadScreenAdjuster<adventure::Ep<4>>;
template class SubtitlesCleaner<adventure::Ep<4>>;
template class InGameUIButtonsAnimator<adventure::Ep<4>>;

namespace VTL_Episode04 {

void RegisterPresentationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    PresentationTypeRegistration<adventure::Ep<4>>::EpisodeThreeAndFourSet("VTL_Episode04");
}

}  // namespace VTL_Episode04
