#pragma once

#include <string>
#include <vector>

#include "engine/EnumRange.h"

namespace adventure {

// A framework variable (global or scene-local) by id: a boolean, integer or pop-up choice index in
// val, a float or a text; a pop-up's choices are texts.
struct FrameworkGVar {
    enum class VariableType { Boolean = 0, Integer = 1, String = 2, Float = 3, PopUp = 4 };
    friend constexpr engine::EnumRange<VariableType> EnumRangeOf(VariableType) {
        return {VariableType::Boolean, VariableType::PopUp};
    }

    int id = 0;
    std::string label;
    VariableType type = VariableType::Boolean;
    int val = 0;
    float floatVal = 0.0f;
    std::string textVal;
    std::vector<std::string> popUps;
};

}  // namespace adventure
