#pragma once

#include <string>
#include <vector>

#include "engine/Vector3.h"

namespace VTL_Episode01 {

// The listed value when the active scene is one of the names, the original one otherwise.
engine::Vector3 ChooseByActiveScene(const std::vector<std::string>& sceneNames, engine::Vector3 original,
                                    engine::Vector3 listed);

}  // namespace VTL_Episode01
