#pragma once

#include <memory>
#include <vector>

#include "adventure/FrameworkMenu.h"
#include "engine/DataAsset.h"

namespace adventure {

// The copy's menus as authored.
template <class E>
class FrameworkMenuManager : public engine::DataAsset {
public:
    std::vector<std::unique_ptr<FrameworkMenu<E>>> menus;
};

}  // namespace adventure
