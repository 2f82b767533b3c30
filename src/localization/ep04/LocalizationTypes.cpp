/*
 * Describes episode 4's localization component to the reflection, with the two lists of references
 * as fields and their update and clear as operations. The registered name carries the episode's
 * namespace, since the class template itself is shared.
 */
#include "localization/ep04/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/ep04/LocalizationALReferences.h"

namespace VTL_Episode04 {

void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<LocalizationALReferences>("VTL_Episode04.LocalizationALReferences")
        .Field("ActionListsToLocalize", &LocalizationALReferences::ActionListsToLocalize)
        .Field("_ALReferencesInteraction", &LocalizationALReferences::_ALReferencesInteraction)
        .Operation("UpdateReferences", &LocalizationALReferences::UpdateReferences)
        .Operation("ClearReferences", &LocalizationALReferences::ClearReferences);
}

}  // namespace VTL_Episode04
