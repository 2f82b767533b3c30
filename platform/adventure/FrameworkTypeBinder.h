#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace adventure {

// How a copy binds the class names stored in binary data to its own classes. The copies of episodes 1 to 3
// also read data of the separately sold episodes, whose names carry the published framework's namespace
// "Qv."; they take those names as their own. Episode 4 binds names unchanged.
template <class E>
class FrameworkTypeBinder {
public:
    static constexpr std::string_view kLegacyPrefix = "Qv.";

    // Every "Qv." of the stored name becomes the copy's prefix.
    static std::string BindNamespace(std::string_view stored) {
        std::string name(stored);
        if constexpr (E::rewritesLegacyTypeNames) {
            const std::string prefix(E::namespacePrefix);
            for (auto at = name.find(kLegacyPrefix); at != std::string::npos;
                 at = name.find(kLegacyPrefix, at + prefix.size())) {
                name.replace(at, kLegacyPrefix.size(), prefix);
            }
        }
        return name;
    }

    // The stored names of one of the copy's classes (given without namespace) that bind to it.
    static std::vector<std::string> StoredNamesOf(std::string_view shortName) {
        std::vector<std::string> names{std::string(E::namespacePrefix) + std::string(shortName)};
        if constexpr (E::rewritesLegacyTypeNames) {
            names.push_back(std::string(kLegacyPrefix) + std::string(shortName));
        }
        return names;
    }
};

}  // namespace adventure
