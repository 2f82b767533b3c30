#pragma once

#include <cstddef>
#include <string_view>

#include "serialization/XmlReadResult.h"

namespace serialization {

// Reads a typed record written by XmlRecordWriter or by the older serializer: any
// insignificant whitespace, either order of namespace declarations, "\n" or "\r\n". The
// declared encoding is ignored (stored records say utf-16 and are UTF-8 text). A document
// type declaration or any entity reference beyond the five predefined ones and character
// references is refused, and nesting deeper than kMaxDepth is an error.
class XmlRecordReader {
public:
    static constexpr std::size_t kMaxDepth = 64;

    static XmlReadResult Read(std::string_view text);
};

}  // namespace serialization
