/*
 * Holds the explicit instantiations behind the header's extern declarations for episode 3, and
 * passes this namespace's name to a registration routine shared with episode 4; a static flag lets
 * only the first call through.
 */
#include "ui/ep03/PresentationComponents.h"

#include "ui/PresentationTypeRegistration.h"

template class CreditsController<adventure::Ep<3>>;
template class FadeCanvasGroup<adventure::Ep<3>>;
template class VTLComicBoxesFader<adventure::Ep<3>>;
template class VTLLoadScreenAdjuster<adventure::Ep<3>>;
template class SubtitlesCleaner<adventure::Ep<3>>;
template class InGameUIButtonsAnimator<adventure::Ep<3>>;

namespace Qv_Episode03 {

void RegisterPresentationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    PresentationTypeRegistration<adventure::Ep<3>>::EpisodeThreeAndFourSet("Qv_Episode03");
}

}  // namespace Qv_Episode03
