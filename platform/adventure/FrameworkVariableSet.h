#pragma once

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
