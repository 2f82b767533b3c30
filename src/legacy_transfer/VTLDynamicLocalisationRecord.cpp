#include "legacy_transfer/VTLDynamicLocalisationRecord.h"

namespace VTL_123 {

std::string VTLDynamicLocalisationRecord::GetTextForLanguage(int languageID) const {
    for (const auto& couple : LanguageTextCouple) {
        if (static_cast<int>(couple.LanguageID) == languageID) {
            return couple.Text;
        }
    }
    // A language index the panel has no texts for shows the English text rather than nothing.
    return LanguageTextCouple.empty() ? std::string() : LanguageTextCouple.front().Text;
}

}  // namespace VTL_123
