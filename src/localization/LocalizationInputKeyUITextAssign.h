#pragma once

#include <string>

#include "localization/LocalizationSingleKeyTextAssign.h"

// The text of an input key's localization key (NoneKey) on a user-interface text, following the language.
class LocalizationInputKeyUITextAssign : public LocalizationSingleKeyTextAssign {
public:
    std::string NoneKey;

protected:
    std::string& Key() override { return NoneKey; }
};
