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
    using Registration = PresentationTypeRegistration<adventure::Ep<3>>;
    Registration::Credits("Qv_Episode03.CreditsController");
    Registration::Fade("Qv_Episode03.FadeCanvasGroup");
    Registration::ComicBoxes("Qv_Episode03.VTLComicBoxesFader");
    Registration::LoadScreen("Qv_Episode03.VTLLoadScreenAdjuster");
    Registration::SpeechBoxReset("Qv_Episode03.SubtitlesCleaner");
    Registration::MenuGlow("Qv_Episode03.InGameUIButtonsAnimator");
}

}  // namespace Qv_Episode03
