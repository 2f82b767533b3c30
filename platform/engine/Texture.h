#pragma once

#include "engine/Asset.h"

namespace engine {

// A picture a renderer or an interface image can show. Headless runs hold no pixels.
class Texture : public Asset {
public:
    // Frees what the texture holds beyond its description; a texture made at run time must be released by
    // its maker, as nothing unloads it.
    virtual void Release() {}
};

}  // namespace engine
