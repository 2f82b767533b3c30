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
    using Registration = PresentationTypeRegistration<adventure::Ep<4>>;
    Registration::Credits("VTL_Episode04.CreditsController");
    Registration::Fade("VTL_Episode04.FadeCanvasGroup");
    Registration::ComicBoxes("VTL_Episode04.VTLComicBoxesFader");
    Registration::LoadScreen("VTL_Episode04.VTLLoadScreenAdjuster");
    Registration::SpeechBoxReset("VTL_Episode04.SubtitlesCleaner");
    Registration::MenuGlow("VTL_Episode04.InGameUIButtonsAnimator");
}

}  // namespace VTL_Episode04
