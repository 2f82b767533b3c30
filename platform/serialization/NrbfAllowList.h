#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace serialization {

// The class names a reader accepts. A stream naming any other class is refused, so what a
// stream says never decides what the program takes in; names are matched exactly, or by a
// prefix the caller gives (such as a namespace followed by a dot).
class NrbfAllowList {
public:
    NrbfAllowList() = default;
    NrbfAllowList(std::initializer_list<std::string> names);

    // Accepts every class: for tools that only look at or rewrite streams, never for loading.
    static NrbfAllowList Any();

    NrbfAllowList& Allow(std::string name);
    NrbfAllowList& AllowPrefix(std::string prefix);

    bool IsAllowed(std::string_view className) const;

private:
    bool any_ = false;
    std::unordered_set<std::string> names_;
    std::vector<std::string> prefixes_;
};

}  // namespace serialization
