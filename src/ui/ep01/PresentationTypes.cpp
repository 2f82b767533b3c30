/*
 * Instantiates episode 1's shared component templates and registers them with the episode's own
 * components, all under names that begin with its namespace. The shared ones go through
 * PresentationTypeRegistration, and the others are described in place.
 */
#include "ui/ep01/PresentationComponents.h"

#include "ui/PresentationTypeRegistration.h"
#include "ui/ep01/MenuBackButton.h"
#include "ui/ep01/MenuButton.h"
#include "ui/ep01/PortraitController.h"
#include "ui/ep01/UIFade.h"

// These match the extern template declarations in the header, which keep other users of it from
// instantiating the classes themselves; without them the members would be missing at link time.
template class CreditsController<adventure::Ep<1>>;
template class FadeCanvasGroup<adventure::Ep<1>>;

namespace VTL_Episode01 {

void RegisterPresentationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    using Registration = PresentationTypeRegistration<adventure::Ep<1>>;
    Registration::Credits("VTL_Episode01.CreditsController");
    Registration::Fade("VTL_Episode01.FadeCanvasGroup");
    TypeRegistry::Component<UIFade>("VTL_Episode01.UIFade")
        .Field("UIGraphic", &UIFade::UIGraphic)
        .Field("FadeInTime", &UIFade::FadeInTime)
        .Field("FadeInColor", &UIFade::FadeInColor)
        .Field("FadeOutTime", &UIFade::FadeOutTime)
        .Field("FadeOutColor", &UIFade::FadeOutColor)
        .Field("FadeInOutWaitTime", &UIFade::FadeInOutWaitTime)
        .Operation("StartFadeIn", &UIFade::StartFadeIn)
        .Operation("StartFadeOut", &UIFade::StartFadeOut)
        .Operation("StartFadeInOut", &UIFade::StartFadeInOut);
    // A marker without data: the back button only looks for its presence.
    TypeRegistry::Component<MenuButton>("VTL_Episode01.MenuButton");
    TypeRegistry::Component<MenuBackButton>("VTL_Episode01.MenuBackButton")
        .Operation("EnableMenuButtons", &MenuBackButton::EnableMenuButtons);
    // _portraitImage and _originalPortrait are left out, because Awake fills them.
    TypeRegistry::Component<PortraitController>("VTL_Episode01.PortraitController")
        .Field("SceneName", &PortraitController::SceneName)
        .Field("Portrait", &PortraitController::Portrait);
}

}  // namespace VTL_Episode01
