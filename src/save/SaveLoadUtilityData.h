#pragma once

#include <optional>
#include <string>

#include "save/KeyedValues.h"

// The key store's live values: two separate key spaces, one for integers and one for strings.
// A string value may be null (std::nullopt), as stored records can hold one.
struct SaveLoadUtilityData {
    KeyedValues<int> Ints;
    KeyedValues<std::optional<std::string>> Strings;

    bool operator==(const SaveLoadUtilityData&) const = default;
};
