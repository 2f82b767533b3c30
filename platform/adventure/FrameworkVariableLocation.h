#pragma once

#include "adventure/FrameworkGVar.h"
#include "adventure/FrameworkLocalVariables.h"
#include "adventure/FrameworkRuntimeVariables.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkVariableSet.h"
#include "engine/EnumRange.h"

namespace adventure {

// Where the variable steps find their variable: the copy's global variables or the main scene's
// local ones.
enum class FrameworkVariableLocation { Global = 0, Local = 1 };
constexpr engine::EnumRange<FrameworkVariableLocation> EnumRangeOf(FrameworkVariableLocation) {
    return {FrameworkVariableLocation::Global, FrameworkVariableLocation::Local};
}

// The variable with that id there; nothing when there is none.
template <class E>
FrameworkGVar* FindVariable(FrameworkVariableLocation location, int id) {
    FrameworkVariableSet* variables = nullptr;
    if (location == FrameworkVariableLocation::Local) {
        variables = FrameworkServiceLocator<E>::LocalVariables();
    } else {
        variables = FrameworkServiceLocator<E>::RuntimeVariables();
    }
    return variables != nullptr ? variables->GetVariable(id) : nullptr;
}

}  // namespace adventure
