#pragma once

#include <string>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/KeyCode.h"

// The key sequence that opens the developer save loader.
class DeveloperOptionsPassword : public engine::DataAsset {
public:
    // The sequence expected at run time.
    std::vector<engine::KeyCode> PasswordKeyCodeList;
    // The text the sequence is made from when the asset is edited.
    std::string StringPasswordToKeycodeList;

    // Makes the sequence from the text: one key a character, by the upper-cased character's key name; a
    // character that names no key is reported and skipped.
    void ConvertStringPasswordToKeycodeList();
};
