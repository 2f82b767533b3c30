#include "serialization/NrbfClassLayout.h"

namespace serialization {

std::optional<std::size_t> NrbfClassLayout::IndexOf(std::string_view memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace serialization
