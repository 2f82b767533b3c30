#pragma once

#include <string>

#include "serialization/XmlElement.h"

namespace serialization {

// Writes a typed record the way the stored records have it: the declaration
// <?xml version="1.0" encoding="utf-16"?> (the text is kept as a string, never re-encoded),
// the root element carrying xmlns:xsi then xmlns:xsd, one element a line indented by two
// spaces a level, empty elements self-closed as <Name />, "\n" between lines and none at
// the end. Text escapes &, < and > (and carriage returns and other control characters as
// character references, so that every value reads back as written).
class XmlRecordWriter {
public:
    static constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

    static std::string Write(const XmlElement& root);
};

}  // namespace serialization
