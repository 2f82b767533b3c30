/*
 * Turns a record's text into an XmlElement tree: Read parses it into an XmlRecordDocument that
 * lives only for the call, and Copy walks that document recursively.
 */
#include "serialization/XmlRecordReader.h"

#include <string>

#include "serialization/XmlRecordDocument.h"

namespace serialization {

namespace {

bool Copy(const XmlNode& node, XmlElement& element, std::size_t depth) {
    // The root counts as depth 1, so 64 levels pass and a 65th ends the whole copy. This bounds
    // the recursion, and Read drops the partly filled tree.
    if (depth > XmlRecordReader::kMaxDepth) {
        return false;
    }
    for (auto& [name, value] : node.Attributes()) {
        element.AddAttribute(std::move(name), std::move(value));
    }
    element.SetText(node.Text());
    for (XmlNode child = node.FirstChild(); child; child = child.Next()) {
        if (!Copy(child, element.AddChild(std::string(child.Name())), depth + 1)) {
            return false;
        }
    }
    return true;
}

}  // namespace

base::Result<XmlElement> XmlRecordReader::Read(std::string_view text) {
    base::Result<XmlRecordDocument> document = XmlRecordDocument::Parse(std::string(text));
    if (!document) {
        return base::Error(document.Message());
    }
    const XmlNode root = document->Root();
    XmlElement element{std::string(root.Name())};
    if (!Copy(root, element, 1)) {
        return base::Error("record nested too deeply");
    }
    return element;
}

}  // namespace serialization
