#pragma once

#include <vector>

#include "adventure/FrameworkGVar.h"
#include "engine/DataAsset.h"

namespace adventure {

// The copy's global variables with their starting values.
template <class E>
class FrameworkVariablesManager : public engine::DataAsset {
public:
    std::vector<FrameworkGVar> vars;
};

}  // namespace adventure
