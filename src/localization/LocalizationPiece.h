#pragma once

#include <string>
#include <vector>

// One piece of a multiple-key text: a key (looked up, with its parameters when it has any) or a raw value.
struct LocalizationPiece {
    std::string KeyOrRawValue;
    std::vector<std::string> Params;
    bool IsKey = false;
};
