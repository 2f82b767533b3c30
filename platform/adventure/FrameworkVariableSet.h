#pragma once

#include <string>
#include <vector>

#include "adventure/FrameworkGVar.h"

namespace adventure {

// Variables by id, the part that global and scene-local variables share.
class FrameworkVariableSet {
public:
    std::vector<FrameworkGVar> vars;

    FrameworkGVar* GetVariable(int id) {
        for (auto& var : vars) {
            if (var.id == id) {
                return &var;
            }
        }
        return nullptr;
    }
    bool GetBooleanValue(int id) {
        const FrameworkGVar* var = GetVariable(id);
        return var != nullptr && var->val == 1;
    }
    void SetBooleanValue(int id, bool value) {
        Set(id, FrameworkGVar::VariableType::Boolean).val = value ? 1 : 0;
    }
    int GetIntegerValue(int id) {
        const FrameworkGVar* var = GetVariable(id);
        return var != nullptr ? var->val : 0;
    }
    void SetIntegerValue(int id, int value) { Set(id, FrameworkGVar::VariableType::Integer).val = value; }
    float GetFloatValue(int id) {
        const FrameworkGVar* var = GetVariable(id);
        return var != nullptr ? var->floatVal : 0.0f;
    }
    void SetFloatValue(int id, float value) { Set(id, FrameworkGVar::VariableType::Float).floatVal = value; }
    std::string GetStringValue(int id) {
        const FrameworkGVar* var = GetVariable(id);
        return var != nullptr ? var->textVal : std::string();
    }
    void SetStringValue(int id, std::string value) {
        Set(id, FrameworkGVar::VariableType::String).textVal = std::move(value);
    }
    // The text of the pop-up's current choice; empty when the index names no choice.
    std::string GetPopUpText(int id) {
        const FrameworkGVar* var = GetVariable(id);
        if (var == nullptr || var->val < 0 || var->val >= static_cast<int>(var->popUps.size())) {
            return std::string();
        }
        return var->popUps[static_cast<std::size_t>(var->val)];
    }
    void SetPopUpValue(int id, int index) { Set(id, FrameworkGVar::VariableType::PopUp).val = index; }

private:
    // The variable with that id; one of the given type is added when there is none.
    FrameworkGVar& Set(int id, FrameworkGVar::VariableType type) {
        if (FrameworkGVar* var = GetVariable(id)) {
            return *var;
        }
        FrameworkGVar var;
        var.id = id;
        var.type = type;
        vars.push_back(var);
        return vars.back();
    }
};

}  // namespace adventure
