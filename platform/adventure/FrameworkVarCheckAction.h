#pragma once

#include <string>

#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkVariableLocation.h"

namespace adventure {

// The step that checks whether a global or scene-local variable holds a value: booleans, integers and
// pop-up choices against intValue, floats against floatValue, texts against stringValue. A variable
// that does not exist fails the check.
template <class E>
class FrameworkVarCheckAction : public FrameworkCheckAction<E> {
public:
    using VariableLocation = FrameworkVariableLocation;

    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    bool CheckCondition() override {
        const FrameworkGVar* variable = FindVariable<E>(location, variableID);
        if (variable == nullptr) {
            return false;
        }
        switch (variable->type) {
            case FrameworkGVar::VariableType::Float:
                return variable->floatVal == floatValue;
            case FrameworkGVar::VariableType::String:
                return variable->textVal == stringValue;
            case FrameworkGVar::VariableType::Boolean:
            case FrameworkGVar::VariableType::Integer:
            case FrameworkGVar::VariableType::PopUp:
                break;
        }
        return variable->val == intValue;
    }
};

}  // namespace adventure
