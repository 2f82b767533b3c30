#pragma once

#include <string>

#include "localization/LocalizationSingleKeyTextAssign.h"

// Puts the text of a localization key on a user-interface text and follows the language.
class LocalizationUITextAssign : public LocalizationSingleKeyTextAssign {
public:
    std::string ContentKey;

protected:
    std::string& Key() override { return ContentKey; }
};
