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

void Fill(pugi::xml_node node, const XmlElement& element) {
    for (const auto& [name, value] : element.Attributes()) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    if (!element.Text().empty()) {
        node.append_child(pugi::node_pcdata).set_value(element.Text().c_str());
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
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    while (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

}  // namespace serialization
