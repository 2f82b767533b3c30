#pragma once

#include "adventure/FrameworkVariableSet.h"
#include "engine/Component.h"

namespace adventure {

// The variables of one scene, saved with the scene's level record.
template <class E>
class FrameworkLocalVariables : public engine::Component, public FrameworkVariableSet {};

}  // namespace adventure
