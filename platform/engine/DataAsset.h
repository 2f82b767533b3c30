#pragma once

#include "engine/Asset.h"

namespace engine {

// Base of the reflected data assets authored with the game (a JSON file naming its type and fields).
class DataAsset : public Asset {};

}  // namespace engine
