/*
 * Parses a record's text in place with pugixml and hands out its elements as light handles into
 * the parser's tree. Parse first has XmlText::CheckMarkup screen the text; its refersToNul result
 * decides whether the parser or XmlText resolves the references. That choice is kept beside the
 * tree and copied into each XmlNode, so that reading a value later takes the matching path. Moving
 * between nodes skips whatever is not an element, while reading text joins plain runs and CDATA
 * sections.
 */
#include "serialization/XmlRecordDocument.h"

#include <cstring>

#include <pugixml.hpp>

#include "serialization/DecimalText.h"
#include "serialization/XmlText.h"

namespace serialization {

namespace {

// parse_embed_pcdata stores text that comes before any child in the element's own value, which is
// why Text() starts from node.value(). parse_ws_pcdata_single keeps whitespace only where it is
// all of an element's content, so indentation vanishes but `<a> </a>` keeps its blank.
// parse_escapes is absent because Parse adds it case by case.
constexpr unsigned int kParseOptions = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol |
                                       pugi::parse_declaration | pugi::parse_doctype |
                                       pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

std::string_view View(const char* text) {
    return text != nullptr ? std::string_view(text, std::strlen(text)) : std::string_view();
}

// The parser resolves references itself, except in a text that refers to NUL: it would end the value
// there, so such a text is parsed with its references left in place, for XmlText to resolve.
void AppendValue(std::string& out, const char* value, bool resolved) {
    const std::string_view text = View(value);
    if (resolved) {
        out += text;
    } else {
        XmlText::AppendResolved(out, text);
    }
}

std::string Value(const char* value, bool resolved) {
    if (resolved) {
        return std::string(View(value));
    }
    std::string out;
    AppendValue(out, value, false);
    return out;
}

pugi::xml_node Node(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}

// Names are short: compared here rather than through a call for each.
bool SameName(const char* a, const char* b) {
    // `b` is never read past its end, since the loop goes on only while both hold the same non-NUL
    // character. "Key" against "Keys" stops at NUL against 's' and is unequal.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The search includes `node` itself, so callers pass a first child or a next sibling. A null
// `name` accepts any element, and an empty handle gives null.
pugi::xml_node_struct* NextElement(pugi::xml_node node, const char* name) {
    for (; node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && (name == nullptr || SameName(node.name(), name))) {
            return node.internal_object();
        }
    }
    return nullptr;
}

// The parser's own search by name walks its nodes without a call for each. It takes any node of that
// name, which in a record is always an element; anything else sends the search on node by node.
pugi::xml_node_struct* Named(pugi::xml_node found, const char* name) {
    if (!found || found.type() == pugi::node_element) {
        return found.internal_object();
    }
    return NextElement(found.next_sibling(), name);
}

}  // namespace

// The parser's nodes point into `text`, so both live in one heap object: moving an
// XmlRecordDocument moves only the pointer, and existing XmlNode handles stay valid. `text` is
// declared first so that it is destroyed after the document.
struct XmlRecordDocument::Parsed {
    std::string text;
    pugi::xml_document document;
    pugi::xml_node_struct* root = nullptr;
    bool resolved = true;
};

std::string_view XmlNode::Name() const {
    return View(Node(node_).name());
}

namespace {

void AppendChildText(std::string& out, pugi::xml_node first, bool resolved) {
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            AppendValue(out, child.value(), resolved);
        } else if (child.type() == pugi::node_cdata) {
            // A CDATA section holds no references, so it is copied as it is even when the others
            // still need resolving.
            out += child.value();
        }
    }
}

}  // namespace

std::string XmlNode::Text() const {
    const pugi::xml_node node = Node(node_);
    // Most elements hold one run of text, kept in the element itself.
    const pugi::xml_node first = node.first_child();
    if (!first) {
        return Value(node.value(), resolved_);
    }
    std::string out;
    // The embedded run precedes every child, so it goes first: `<a>x<b/>y</a>` has "x" in the
    // element and "y" in a child node, giving "xy".
    AppendValue(out, node.value(), resolved_);
    AppendChildText(out, first, resolved_);
    return out;
}

std::string_view XmlNode::Text(std::string& scratch) const {
    const pugi::xml_node node = Node(node_);
    const pugi::xml_node first = node.first_child();
    if (!first && resolved_) {
        return View(node.value());
    }
    // A single run with unresolved references comes here too; `first` is then empty and only the
    // element's own value is added.
    scratch.clear();
    AppendValue(scratch, node.value(), resolved_);
    AppendChildText(scratch, first, resolved_);
    return scratch;
}

bool XmlNode::Is(const char* name) const {
    return SameName(Node(node_).name(), name);
}

XmlNode XmlNode::FirstChild() const {
    return XmlNode(NextElement(Node(node_).first_child(), nullptr), resolved_);
}

XmlNode XmlNode::Child(const char* name) const {
    return XmlNode(Named(Node(node_).child(name), name), resolved_);
}

XmlNode XmlNode::Next() const {
    return XmlNode(NextElement(Node(node_).next_sibling(), nullptr), resolved_);
}

XmlNode XmlNode::Next(const char* name) const {
    return XmlNode(Named(Node(node_).next_sibling(name), name), resolved_);
}

std::vector<std::pair<std::string, std::string>> XmlNode::Attributes() const {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute attribute : Node(node_).attributes()) {
        attributes.emplace_back(attribute.name(), Value(attribute.value(), resolved_));
    }
    return attributes;
}

std::optional<std::string> XmlNode::Attribute(const char* name) const {
    const pugi::xml_attribute attribute = Node(node_).attribute(name);
    // A missing attribute gives nullopt, while one that is present but empty gives an empty
    // string.
    if (!attribute) {
        return std::nullopt;
    }
    return Value(attribute.value(), resolved_);
}

XmlRecordDocument::XmlRecordDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
// Defaulted here because unique_ptr can destroy a Parsed only where that type is complete.
XmlRecordDocument::XmlRecordDocument(XmlRecordDocument&&) noexcept = default;
XmlRecordDocument& XmlRecordDocument::operator=(XmlRecordDocument&&) noexcept = default;
XmlRecordDocument::~XmlRecordDocument() = default;

XmlNode XmlRecordDocument::Root() const {
    return XmlNode(parsed_->root, parsed_->resolved);
}

base::Result<XmlRecordDocument> XmlRecordDocument::Parse(std::string text) {
    // This must come before parsing, which rewrites the buffer. It is also what refuses a
    // reference such as `&foo;`, which pugixml would leave in the value as plain text.
    XmlText::Markup markup = XmlText::CheckMarkup(text);
    if (!markup.error.empty()) {
        return base::Error(std::move(markup.error));
    }
    auto parsed = std::make_unique<Parsed>();
    parsed->text = std::move(text);
    // With `a&#0;b` the parser leaves the reference as written, and AppendResolved later turns it
    // into three bytes with a NUL in the middle.
    parsed->resolved = !markup.refersToNul;
    const pugi::xml_parse_result result = parsed->document.load_buffer_inplace(
        parsed->text.data(), parsed->text.size(),
        kParseOptions | (parsed->resolved ? pugi::parse_escapes : 0), pugi::encoding_utf8);
    if (!result) {
        return base::Error("malformed XML at offset " + DecimalText::Of(result.offset) + ": " +
                           result.description());
    }
    for (const pugi::xml_node child : parsed->document.children()) {
        if (child.type() == pugi::node_doctype) {
            return base::Error("document type declarations are not accepted");
        }
        if (child.type() == pugi::node_element) {
            // The parser accepts several elements at the top level, so `<a/><b/>` gets this far
            // and is refused here.
            if (parsed->root != nullptr) {
                return base::Error("more than one root element");
            }
            parsed->root = child.internal_object();
        }
    }
    if (parsed->root == nullptr) {
        return base::Error("no root element");
    }
    return XmlRecordDocument(std::move(parsed));
}

}  // namespace serialization
