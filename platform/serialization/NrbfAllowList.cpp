/*
 * Decides whether a class name is accepted, by a blanket flag, then exact names, then prefixes;
 * the adding methods return the list for chaining.
 */
#include "serialization/NrbfAllowList.h"

namespace serialization {

NrbfAllowList::NrbfAllowList(std::initializer_list<std::string> names) : names_(names) {}

NrbfAllowList NrbfAllowList::Any() {
    NrbfAllowList list;
    list.any_ = true;
    return list;
}

NrbfAllowList& NrbfAllowList::Allow(std::string name) {
    names_.insert(std::move(name));
    return *this;
}

NrbfAllowList& NrbfAllowList::AllowPrefix(std::string prefix) {
    prefixes_.push_back(std::move(prefix));
    return *this;
}

bool NrbfAllowList::IsAllowed(std::string_view className) const {
    if (any_ || names_.count(std::string(className)) != 0) {
        return true;
    }
    for (const auto& prefix : prefixes_) {
        // A name shorter than the prefix yields a shorter piece and fails to match; an empty
        // prefix matches every name.
        if (className.substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

}  // namespace serialization
