#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace serialization {

// The character level of typed XML records, shared by their writer and reader: escaping on the way out,
// references resolved on the way in. Text is UTF-8 and passed through byte for byte otherwise.
class XmlText {
public:
    // Appends text escaped for element content: &, < and >, and carriage returns and the other control
    // characters (NUL included) as character references, so that every value reads back as written.
    static void AppendEscaped(std::string& out, std::string_view text);
    // As AppendEscaped, for a quoted attribute value: also quotes, line feeds and tabs.
    static void AppendEscapedAttribute(std::string& out, std::string_view text);
    // Whitespace-only text beside elements is dropped by the reader; written as references it is kept.
    static bool IsWhitespace(std::string_view text);
    static void AppendAsReferences(std::string& out, std::string_view text);

    struct Markup {
        // Empty when the text holds no markup the reader refuses (a document type declaration, a
        // reference other than the five predefined ones and character references of a code point up to
        // U+10FFFF); otherwise why. Comments and CDATA sections are not looked into.
        std::string error;
        // A character reference to NUL, which a parser that ends values at a NUL cannot resolve.
        bool refersToNul = false;
    };
    static Markup CheckMarkup(std::string_view text);
    // Appends character data with its references resolved; they were checked by CheckMarkup.
    static void AppendResolved(std::string& out, std::string_view raw);
};

}  // namespace serialization
