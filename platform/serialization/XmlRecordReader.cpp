#include "serialization/XmlRecordReader.h"

#include <cctype>

#include <pugixml.hpp>

#include "serialization/DecimalText.h"

namespace serialization {
namespace {

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

bool IsAllowedReference(std::string_view text, std::size_t ampersand) {
    static constexpr std::string_view kPredefined[] = {"&lt;", "&gt;", "&amp;", "&apos;", "&quot;"};
    for (auto name : kPredefined) {
        if (StartsWith(text, ampersand, name)) {
            return true;
        }
    }
    std::size_t i = ampersand + 1;
    if (i >= text.size() || text[i] != '#') {
        return false;
    }
    ++i;
    const bool hex = i < text.size() && text[i] == 'x';
    if (hex) {
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) ||
                               (hex && std::isxdigit(static_cast<unsigned char>(text[i]))))) {
        ++i;
    }
    return i > digitsStart && i < text.size() && text[i] == ';';
}

// The parser leaves unknown references as text; refusing them here keeps entity
// expansion out entirely. Comments and CDATA sections hold no references.
std::string CheckMarkup(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            if (StartsWith(text, i, "<!--")) {
                auto end = text.find("-->", i + 4);
                if (end == std::string_view::npos) {
                    return "unterminated comment";
                }
                i = end + 2;
            } else if (StartsWith(text, i, "<![CDATA[")) {
                auto end = text.find("]]>", i + 9);
                if (end == std::string_view::npos) {
                    return "unterminated CDATA section";
                }
                i = end + 2;
            } else if (StartsWith(text, i, "<!")) {
                return "document type declarations are not accepted";
            }
        } else if (text[i] == '&' && !IsAllowedReference(text, i)) {
            return "entity references are not accepted";
        }
    }
    return {};
}

bool Convert(const pugi::xml_node& node, XmlElement& element, std::size_t depth, std::string& error) {
    if (depth > XmlRecordReader::kMaxDepth) {
        error = "record nested too deeply";
        return false;
    }
    for (auto attribute : node.attributes()) {
        element.AddAttribute(attribute.name(), attribute.value());
    }
    std::string text;
    for (auto child : node.children()) {
        switch (child.type()) {
            case pugi::node_element:
                if (!Convert(child, element.AddChild(child.name()), depth + 1, error)) {
                    return false;
                }
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                text += child.value();
                break;
            default:
                break;
        }
    }
    element.SetText(std::move(text));
    return true;
}

}  // namespace

XmlReadResult XmlRecordReader::Read(std::string_view text) {
    XmlReadResult result;
    result.error = CheckMarkup(text);
    if (!result.error.empty()) {
        return result;
    }
    pugi::xml_document document;
    // Whitespace that is all of an element's text is part of the value and kept.
    const auto parsed = document.load_buffer(
        text.data(), text.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!parsed) {
        result.error =
            "malformed XML at offset " + DecimalText::Of(parsed.offset) + ": " + parsed.description();
        return result;
    }
    pugi::xml_node root;
    for (auto child : document.children()) {
        if (child.type() == pugi::node_doctype) {
            result.error = "document type declarations are not accepted";
            return result;
        }
        if (child.type() == pugi::node_element) {
            if (root) {
                result.error = "more than one root element";
                return result;
            }
            root = child;
        }
    }
    if (!root) {
        result.error = "no root element";
        return result;
    }
    XmlElement element(root.name());
    if (!Convert(root, element, 1, result.error)) {
        return result;
    }
    result.root = std::move(element);
    return result;
}

}  // namespace serialization
