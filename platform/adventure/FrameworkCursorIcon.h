#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"

namespace adventure {

// A cursor or portrait icon: its id, label and texture.
struct FrameworkCursorIcon {
    int id = 0;
    std::string label;
    std::shared_ptr<engine::Asset> texture;

    void Copy(const FrameworkCursorIcon& other) { *this = other; }
    // The sprite shown for the icon: its whole texture.
    std::shared_ptr<engine::Asset> GetSprite() const { return texture; }
};

}  // namespace adventure
