#pragma once

#include <string>

#include "legacy_transfer/VTLSupportedLanguagesEnum.h"

namespace VTL_123 {

// One text of a transfer-panel message in one language.
struct VTLDynamicLocalisationLanguageCouple {
    VTLSupportedLanguagesEnum LanguageID = VTLSupportedLanguagesEnum::en;
    std::string Text;
};

}  // namespace VTL_123
