#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace pugi {
struct xml_node_struct;
}  // namespace pugi

namespace serialization {

// An element of a parsed record, read where it lies in its document (valid while the document is).
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string_view Name() const;
    bool Is(const char* name) const;
    // Its character data and CDATA sections in document order, references resolved.
    std::string Text() const;
    // The same text, read where it lies when it is one run as the writers put it (no copy), otherwise
    // built in `scratch`; valid while the document and `scratch` are.
    std::string_view Text(std::string& scratch) const;
    // The first child element (of that name); the next sibling element (of that name); empty when none.
    XmlNode FirstChild() const;
    XmlNode Child(const char* name) const;
    XmlNode Next() const;
    XmlNode Next(const char* name) const;
    // Attributes in their order, values resolved.
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    std::optional<std::string> Attribute(const char* name) const;

private:
    friend class XmlRecordDocument;
    XmlNode(pugi::xml_node_struct* node, bool resolved) : node_(node), resolved_(resolved) {}

    pugi::xml_node_struct* node_ = nullptr;
    // The parser resolved the references of its values.
    bool resolved_ = true;
};

// A typed record parsed in place: the text is kept and its names and values are read from it, with no
// tree of copies. Accepts what XmlRecordWriter writes and what the older serializer wrote: any
// insignificant whitespace, either order of namespace declarations, "\n" or "\r\n". The declared encoding
// is ignored (stored records say utf-16 and are UTF-8 text). A document type declaration or any entity
// reference beyond the five predefined ones and character references is refused.
class XmlRecordDocument {
public:
    static base::Result<XmlRecordDocument> Parse(std::string text);

    XmlRecordDocument(XmlRecordDocument&&) noexcept;
    XmlRecordDocument& operator=(XmlRecordDocument&&) noexcept;
    ~XmlRecordDocument();

    XmlNode Root() const;

private:
    struct Parsed;
    explicit XmlRecordDocument(std::unique_ptr<Parsed> parsed);

    std::unique_ptr<Parsed> parsed_;
};

}  // namespace serialization
