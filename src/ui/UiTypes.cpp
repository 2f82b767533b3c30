#include "ui/UiTypes.h"

#include "engine/TypeBuilder.h"
#include "ui/ApplicationOpenUrlEffect.h"
#include "ui/MessageDataManager.h"
#include "ui/ep01/PresentationComponents.h"
#include "ui/ep02/PresentationComponents.h"
#include "ui/ep03/PresentationComponents.h"
#include "ui/ep04/PresentationComponents.h"

void RegisterUiTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    MessageDataManager::RegisterType();
    VTL_Episode01::RegisterPresentationTypes();
    VTL_Episode02::RegisterPresentationTypes();
    Qv_Episode03::RegisterPresentationTypes();
    VTL_Episode04::RegisterPresentationTypes();
    engine::TypeRegistry::Component<ApplicationOpenUrlEffect>("ApplicationOpenUrlEffect")
        .Field("Url", &ApplicationOpenUrlEffect::Url)
        .Operation("GoToPresetURL", &ApplicationOpenUrlEffect::GoToPresetURL)
        .Operation("GoToCustomURL", &ApplicationOpenUrlEffect::GoToCustomURL);
}
