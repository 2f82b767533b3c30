/*
 * Registers episode 2's two localization components with the type registry, under names that carry
 * the episode's namespace.
 */
#include "localization/ep02/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/ep02/LocalizationALReferences.h"
#include "localization/ep02/VTLLanguageLabelLocalisator.h"

namespace VTL_Episode02 {

void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    // LocalizationALReferences is the alias for the shared template on episode 2's framework, so
    // the member pointers belong to that instantiation and the name keeps it apart from other
    // episodes' copies.
    TypeRegistry::Component<LocalizationALReferences>("VTL_Episode02.LocalizationALReferences")
        .Field("ActionListsToLocalize", &LocalizationALReferences::ActionListsToLocalize)
        .Field("_ALReferencesInteraction", &LocalizationALReferences::_ALReferencesInteraction)
        .Operation("UpdateReferences", &LocalizationALReferences::UpdateReferences)
        .Operation("ClearReferences", &LocalizationALReferences::ClearReferences);
    TypeRegistry::Component<VTLLanguageLabelLocalisator>("VTL_Episode02.VTLLanguageLabelLocalisator")
        .Operation("SetTextToCurrentLanguage", &VTLLanguageLabelLocalisator::SetTextToCurrentLanguage);
}

}  // namespace VTL_Episode02
