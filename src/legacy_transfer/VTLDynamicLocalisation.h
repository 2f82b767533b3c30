#pragma once

#include <string>
#include <vector>

#include "legacy_transfer/VTLDynamicLocalisationRecord.h"

namespace VTL_123 {

// The transfer panel's own small table of texts, ids 1 to 12, each in the six universal languages.
class VTLDynamicLocalisation {
public:
    // The text of the first record with that id in that language; "translation missing", with an error
    // logged, for an unknown id.
    static std::string GetLocalisedText(int idToFetch, int univOptionsLanguageIndex);

    static const std::vector<VTLDynamicLocalisationRecord>& dynamicLocalisationDatabase();
};

}  // namespace VTL_123
