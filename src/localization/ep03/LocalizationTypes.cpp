/*
 * Registers episode 3's instantiation of the shared reference component, with its two fields and
 * two operations.
 */
#include "localization/ep03/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/ep03/LocalizationALReferences.h"

namespace Qv_Episode03 {

void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    // The registered name must differ from that of episode 2's copy, as both come from one
    // template.
    TypeRegistry::Component<LocalizationALReferences>("Qv_Episode03.LocalizationALReferences")
        .Field("ActionListsToLocalize", &LocalizationALReferences::ActionListsToLocalize)
        .Field("_ALReferencesInteraction", &LocalizationALReferences::_ALReferencesInteraction)
        .Operation("UpdateReferences", &LocalizationALReferences::UpdateReferences)
        .Operation("ClearReferences", &LocalizationALReferences::ClearReferences);
}

}  // namespace Qv_Episode03
