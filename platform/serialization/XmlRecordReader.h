#pragma once

#include <cstddef>
#include <string_view>

#include "base/Result.h"
#include "serialization/XmlElement.h"

namespace serialization {

// Reads a typed record into a tree of copies (XmlRecordDocument reads one where it lies), with what
// XmlRecordDocument accepts and refuses; nesting deeper than kMaxDepth is an error.
class XmlRecordReader {
public:
    static constexpr std::size_t kMaxDepth = 64;

    static base::Result<XmlElement> Read(std::string_view text);
};

}  // namespace serialization
