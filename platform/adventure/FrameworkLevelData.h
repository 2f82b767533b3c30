#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/FrameworkScriptData.h"

namespace adventure {

// Saved state of one scene, stored under its scene number.
template <class E>
struct FrameworkLevelData {
    std::int32_t sceneNumber = 0;
    std::vector<FrameworkScriptData<E>> allScriptData;
    std::string localVariablesData;

    bool operator==(const FrameworkLevelData&) const = default;
};

}  // namespace adventure
