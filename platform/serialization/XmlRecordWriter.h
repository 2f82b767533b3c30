#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/XmlElement.h"

namespace serialization {

// Writes a typed record in one pass, the way the stored records have it: the declaration
// <?xml version="1.0" encoding="utf-16"?> (the text is kept as a string, never re-encoded), the root
// element carrying xmlns:xsi then xmlns:xsd, one element a line indented by two spaces a level, an element
// holding only text on one line, empty elements self-closed as <Name />, "\n" between lines and none at
// the end. Text is escaped by XmlText, so every value reads back as written.
//
//   XmlRecordWriter out("Record");
//   out.Open("List");
//   out.Element("Key", key);
//   out.Close();
//   std::string text = std::move(out).Finish();
//
// Names are not copied: each must stay valid until its element is closed.
class XmlRecordWriter {
public:
    static constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

    // Opens the root element. `sizeHint`: the expected length of the text, reserved at once.
    explicit XmlRecordWriter(std::string_view rootName, std::size_t sizeHint = 0);

    // An attribute of the element opened last, before anything goes inside it.
    void Attribute(std::string_view name, std::string_view value);
    void Open(std::string_view name);
    // Character data of the element opened last. Blanks that are not all of an element's content are
    // written as references, which a reader keeps.
    void Text(std::string_view text);
    void Close();
    // An element holding nothing but this text; self-closed when the text is empty.
    void Element(std::string_view name, std::string_view text = {});
    // Closes what is still open and gives the text.
    std::string Finish() &&;

    // The whole record of a tree.
    static std::string Write(const XmlElement& root);

private:
    struct OpenElement {
        std::string_view name;
        bool holdsElements = false;
    };

    void EnterContent();
    void StartLine();
    void WriteContent(const XmlElement& element);

    std::string out_;
    std::vector<OpenElement> open_;
    bool startTagOpen_ = false;
    bool afterText_ = false;
    // Blanks written as they are while they may still be all of their element's content.
    std::size_t blankAt_ = std::string::npos;
    std::string blank_;
};

}  // namespace serialization
