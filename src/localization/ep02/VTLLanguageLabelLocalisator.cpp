#include "localization/ep02/VTLLanguageLabelLocalisator.h"

#include <string>

#include "adventure/Episode02.h"

namespace VTL_Episode02 {

void VTLLanguageLabelLocalisator::SetTextToCurrentLanguage() {
    const auto* references = Qv_Episode02::FrameworkHelpers::GetReferences();
    const auto* speech = references != nullptr ? references->speechManager.get() : nullptr;
    const int language = Qv_Episode02::FrameworkOptions::GetLanguage();
    std::string name;
    if (speech != nullptr && language >= 0 && language < static_cast<int>(speech->languages.size())) {
        name = speech->languages[static_cast<std::size_t>(language)];
    }
    // The label's text is authored in the scene; the name is only read.
    (void)name;
}

}  // namespace VTL_Episode02
