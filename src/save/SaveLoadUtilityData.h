#pragma once

#include <map>
#include <optional>
#include <string>

// The key store's live values: two separate key spaces, one for integers and one for strings.
// A string value may be null (std::nullopt), as stored records can hold one.
struct SaveLoadUtilityData {
    std::map<std::string, int> Ints;
    std::map<std::string, std::optional<std::string>> Strings;

    bool operator==(const SaveLoadUtilityData&) const = default;
};
