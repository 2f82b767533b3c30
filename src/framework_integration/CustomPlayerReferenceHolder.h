#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAsset.h"
#include "engine/Template.h"

// Placed in an episode's player-reference scene: the heavy assets of that episode's framework copy (its
// players, inventory and menus), which the copy's references asset does not hold itself.
class CustomPlayerReferenceHolder : public engine::Component {
public:
    std::shared_ptr<engine::Template> DefaultPlayerTemplate;
    std::vector<std::shared_ptr<engine::Template>> PlayerTemplates;
    std::shared_ptr<engine::DataAsset> FrameworkInventoryManager;
    std::shared_ptr<engine::DataAsset> FrameworkMenuManager;
};
