#pragma once

#include <optional>
#include <string>

#include "serialization/XmlElement.h"

namespace serialization {

// The root of a parsed record, or why the text was refused.
struct XmlReadResult {
    std::optional<XmlElement> root;
    std::string error;

    bool ok() const { return root.has_value(); }
};

}  // namespace serialization
