#pragma once

#include <cstdint>
#include <string>

namespace adventure {

// A scene as the framework names it: its name and its number.
template <class E>
struct FrameworkSceneInfo {
    std::string name;
    std::int32_t number = -1;

    bool operator==(const FrameworkSceneInfo&) const = default;
};

}  // namespace adventure
