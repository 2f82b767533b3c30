#pragma once

#include <string>

#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// The step that checks whether a global or scene-local variable holds a value: booleans, integers and
// pop-up choices against intValue, floats against floatValue, texts against stringValue. A variable
// that does not exist fails the check.
template <class E>
class FrameworkVarCheckAction : public FrameworkCheckAction<E> {
public:
    enum class VariableLocation { Global = 0, Local = 1 };
    friend constexpr engine::EnumRange<VariableLocation> EnumRangeOf(VariableLocation) {
        return {VariableLocation::Global, VariableLocation::Local};
    }

    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    bool CheckCondition() override {
        FrameworkVariableSet* variables = nullptr;
        if (location == VariableLocation::Local) {
            variables = FrameworkServiceLocator<E>::LocalVariables();
        } else {
            variables = FrameworkServiceLocator<E>::RuntimeVariables();
        }
        const FrameworkGVar* variable = variables != nullptr ? variables->GetVariable(variableID) : nullptr;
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
