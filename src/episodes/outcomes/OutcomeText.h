#pragma once

namespace episodes {

// A flag as the outcome logs write it.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace episodes
