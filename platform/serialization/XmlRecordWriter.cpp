#include "serialization/XmlRecordWriter.h"

#include <pugixml.hpp>

namespace serialization {
namespace {

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// Escapes as the record form needs. Carriage returns are written as references too: a
// reader folds a raw "\r\n" into "\n", which would change a stored value.
std::string Escape(const std::string& text, bool attribute) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += attribute ? "&quot;" : "\"";
                break;
            case '\r':
                out += "&#xD;";
                break;
            case '\n':
                out += attribute ? "&#xA;" : "\n";
                break;
            case '\t':
                out += attribute ? "&#x9;" : "\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789ABCDEF";
                    out += "&#x";
                    if (static_cast<unsigned char>(c) >= 0x10) {
                        out += kHex[static_cast<unsigned char>(c) >> 4];
                    }
                    out += kHex[static_cast<unsigned char>(c) & 0x0F];
                    out += ';';
                } else {
                    out += c;
                }
                break;
        }
    }
    return out;
}

void Fill(pugi::xml_node node, const XmlElement& element) {
    for (const auto& [name, value] : element.Attributes()) {
        node.append_attribute(name.c_str()).set_value(Escape(value, true).c_str());
    }
    if (!element.Text().empty()) {
        node.append_child(pugi::node_pcdata).set_value(Escape(element.Text(), false).c_str());
    }
    for (const auto& child : element.Children()) {
        Fill(node.append_child(child.Name().c_str()), child);
    }
}

}  // namespace

std::string XmlRecordWriter::Write(const XmlElement& root) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-16");
    auto node = document.append_child(root.Name().c_str());
    node.append_attribute("xmlns:xsi").set_value(kSchemaInstanceNamespace);
    node.append_attribute("xmlns:xsd").set_value(kSchemaNamespace);
    Fill(node, root);

    std::string out;
    StringWriter writer(out);
    // The text is escaped above, so the writer must not escape it again.
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_escapes, pugi::encoding_utf8);
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

}  // namespace serialization
