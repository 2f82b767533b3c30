/*
 * Keeps an element's attributes and children by value in vectors, and finds them by a linear
 * search in insertion order.
 */
#include "serialization/XmlElement.h"

namespace serialization {

XmlElement::XmlElement(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

// Appends without looking for the name: after adding "a" as "1" and again as "2", both stay and
// FindAttribute("a") gives "1".
void XmlElement::AddAttribute(std::string name, std::string value) {
    attributes_.emplace_back(std::move(name), std::move(value));
}

const std::string* XmlElement::FindAttribute(std::string_view name) const {
    for (const auto& [key, value] : attributes_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// The reference points into the children vector, so adding another child to this element may
// invalidate it.
XmlElement& XmlElement::AddChild(std::string name, std::string text) {
    return children_.emplace_back(std::move(name), std::move(text));
}

XmlElement& XmlElement::AddChild(XmlElement child) {
    return children_.emplace_back(std::move(child));
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const auto& child : children_) {
        if (child.name_ == name) {
            return &child;
        }
    }
    return nullptr;
}

// The pointers also lead into that vector and share this limit. The result is empty when nothing
// matches.
std::vector<const XmlElement*> XmlElement::ChildrenNamed(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const auto& child : children_) {
        if (child.name_ == name) {
            found.push_back(&child);
        }
    }
    return found;
}

}  // namespace serialization
