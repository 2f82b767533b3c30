#pragma once

#include <string>
#include <vector>

#include "legacy_transfer/VTLDynamicLocalisationLanguageCouple.h"

namespace VTL_123 {

// One transfer-panel message in every language of the panel.
struct VTLDynamicLocalisationRecord {
    int id = 0;
    std::vector<VTLDynamicLocalisationLanguageCouple> LanguageTextCouple;

    // The text of the first couple of that language; a language the record lacks gives its first text.
    std::string GetTextForLanguage(int languageID) const;
};

}  // namespace VTL_123
