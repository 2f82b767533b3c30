/*
 * Gives the program its one explicit instantiation of each component template that the header
 * declares extern for episode 2, and registers those components and the menu canvas by dotted
 * name.
 */
#include "ui/ep02/PresentationComponents.h"

#include "ui/PresentationTypeRegistration.h"
#include "ui/ep02/MainMenuCanvasManager.h"

template class CreditsController<adventure::Ep<2>>;
template class FadeCanvasGroup<adventure::Ep<2>>;
template class SubtitlesCleaner<adventure::Ep<2>>;

namespace VTL_Episode02 {

void RegisterPresentationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations, so a repeated call returns without registering the same names
    // twice.
    registered = true;
    using Registration = PresentationTypeRegistration<adventure::Ep<2>>;
    Registration::Credits("VTL_Episode02.CreditsController");
    Registration::Fade("VTL_Episode02.FadeCanvasGroup");
    Registration::SpeechBoxReset("VTL_Episode02.SubtitlesCleaner");
    engine::TypeRegistry::Component<MainMenuCanvasManager>("VTL_Episode02.MainMenuCanvasManager")
        .Operation("LoadNextScene", &MainMenuCanvasManager::LoadNextScene);
}

}  // namespace VTL_Episode02
