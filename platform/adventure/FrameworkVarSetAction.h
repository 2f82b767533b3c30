#pragma once

#include <string>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkVariableLocation.h"

namespace adventure {

// The step that gives a global or scene-local variable a value: booleans, integers and pop-up choices
// intValue, floats floatValue, texts stringValue. A variable that does not exist is left alone.
template <class E>
class FrameworkVarSetAction : public FrameworkAction<E> {
public:
    using VariableLocation = FrameworkVariableLocation;

    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    float Run() override {
        FrameworkGVar* variable = FindVariable<E>(location, variableID);
        if (variable == nullptr) {
            return 0.0f;
        }
        switch (variable->type) {
            case FrameworkGVar::VariableType::Float:
                variable->floatVal = floatValue;
                break;
            case FrameworkGVar::VariableType::String:
                variable->textVal = stringValue;
                break;
            case FrameworkGVar::VariableType::Boolean:
            case FrameworkGVar::VariableType::Integer:
            case FrameworkGVar::VariableType::PopUp:
                variable->val = intValue;
                break;
        }
        return 0.0f;
    }
};

}  // namespace adventure
