/*
 * Gathers the registration of the interface types in one call: localization and message data
 * first, then the message box, each episode's presentation components and the URL effect. The
 * shared types are described here or by their own class, while each episode describes its own
 * under its namespace.
 */
#include "ui/UiTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/LocalizationTypes.h"
#include "ui/ApplicationOpenUrlEffect.h"
#include "ui/MessageDataManager.h"
#include "ui/UIMessageDisplay.h"
#include "ui/ep01/PresentationComponents.h"
#include "ui/ep02/PresentationComponents.h"
#include "ui/ep03/PresentationComponents.h"
#include "ui/ep04/PresentationComponents.h"

void RegisterUiTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made from within one of the registrations below
    // returns at once.
    registered = true;
    RegisterLocalizationTypes();
    MessageDataManager::RegisterType();
    using Display = UIMessageDisplay;
    // The strings are the names content uses, so they must stay as they are, odd spelling
    // included, even if a C++ member is renamed. CloseMessage is the only operation;
    // DisplayMessage is called from code.
    engine::TypeRegistry::Component<Display>("UIMessageDisplay")
        .Field("_container", &Display::_container)
        .Field("_minTimeBetweenCloseAndDsplayMessage", &Display::_minTimeBetweenCloseAndDsplayMessage)
        .Field("_yesButton", &Display::_yesButton)
        .Field("_noButton", &Display::_noButton)
        .Field("_yesText", &Display::_yesText)
        .Field("_noText", &Display::_noText)
        .Field("_titleText", &Display::_titleText)
        .Field("_messageText", &Display::_messageText)
        .Field("_preIconLineText", &Display::_preIconLineText)
        .Field("_iconComponentParent", &Display::_iconComponentParent)
        .Field("_preIconText", &Display::_preIconText)
        .Field("_postIconText", &Display::_postIconText)
        .Field("_iconImage", &Display::_iconImage)
        .Operation("CloseMessage", &Display::CloseMessage);
    VTL_Episode01::RegisterPresentationTypes();
    VTL_Episode02::RegisterPresentationTypes();
    Qv_Episode03::RegisterPresentationTypes();
    VTL_Episode04::RegisterPresentationTypes();
    engine::TypeRegistry::Component<ApplicationOpenUrlEffect>("ApplicationOpenUrlEffect")
        .Field("Url", &ApplicationOpenUrlEffect::Url)
        .Operation("GoToPresetURL", &ApplicationOpenUrlEffect::GoToPresetURL)
        .Operation("GoToCustomURL", &ApplicationOpenUrlEffect::GoToCustomURL);
}
