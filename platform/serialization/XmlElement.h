#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace serialization {

// One element of a typed XML record: a name, attributes in their order, text, child
// elements in their order. Records are built and read as trees of these.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(std::string name, std::string text = {});

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    const std::vector<std::pair<std::string, std::string>>& Attributes() const { return attributes_; }
    void AddAttribute(std::string name, std::string value);
    // The value of the first attribute of that name; nullptr when there is none.
    const std::string* FindAttribute(std::string_view name) const;

    const std::vector<XmlElement>& Children() const { return children_; }
    std::vector<XmlElement>& Children() { return children_; }
    XmlElement& AddChild(std::string name, std::string text = {});
    XmlElement& AddChild(XmlElement child);
    // The first child of that name; nullptr when there is none.
    const XmlElement* Child(std::string_view name) const;
    std::vector<const XmlElement*> ChildrenNamed(std::string_view name) const;

    bool operator==(const XmlElement&) const = default;

private:
    std::string name_;
    std::string text_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<XmlElement> children_;
};

}  // namespace serialization
