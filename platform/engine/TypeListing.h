#pragma once

#include <string>
#include <vector>

#include "engine/TypeInfo.h"

namespace engine {

// The names of the registered types of one kind, sorted: for tools that hold the registry against the
// content that names its types.
std::vector<std::string> RegisteredTypeNames(TypeInfo::Kind kind);

}  // namespace engine
