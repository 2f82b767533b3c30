#pragma once

#include <string>
#include <string_view>

namespace engine {

// Shader property names as ids: every name has one id for the whole run, given on first use, so code
// can look a property up by number instead of by text. A new run gives the ids anew.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never given.
    static const std::string& IDToProperty(int id);
};

}  // namespace engine
