#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adventure/FrameworkOptionsValues.h"

// Joins one framework copy's options to the system: the copy keeps its options and profile records in
// the key store, as the text form of that copy's options record.
template <int Episode>
class FrameworkOptionsStore {
public:
    // Points the copy's options hooks at the key store and at its record's text form.
    static void Install();

    // Episode 1: the bare Base64 of the binary stream. Episodes 2 to 4: the method the copy's settings
    // ask for ("Json" or "Binary") in front of the record's text.
    static std::string ToText(const adventure::FrameworkOptionsValues& values);
    static std::optional<adventure::FrameworkOptionsValues> FromText(std::string_view text);
};

extern template class FrameworkOptionsStore<1>;
extern template class FrameworkOptionsStore<2>;
extern template class FrameworkOptionsStore<3>;
extern template class FrameworkOptionsStore<4>;
