#pragma once

#include <memory>

#include "engine/Template.h"

namespace adventure {

// One player slot of the settings: the id of the player and its object template.
template <class E>
struct FrameworkPlayerPrefab {
    int ID = 0;
    std::shared_ptr<engine::Template> playerOb;
    bool isDefault = false;
};

}  // namespace adventure
