#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adventure/FrameworkOptionsValues.h"

namespace adventure {

// The framework serializer's JSON form of an options record: "Json" followed by an object
// keyed by the field names. The copies use it until the system installs its own records.
class FrameworkOptionsJson {
public:
    static constexpr std::string_view kMethod = "Json";

    static std::string ToText(const FrameworkOptionsValues& values);
    // Nothing for a text without the "Json" method name, malformed JSON or a field of the
    // wrong type; absent fields keep their defaults.
    static std::optional<FrameworkOptionsValues> FromText(std::string_view text);
};

}  // namespace adventure
