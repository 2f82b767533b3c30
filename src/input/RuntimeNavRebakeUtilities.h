#pragma once

#include <span>

namespace engine {
class Selectable;
}

// Repairs explicit navigation between selectable controls after some of them were switched off.
class RuntimeNavRebakeUtilities {
public:
    static constexpr int MaxPasses = 10;

    // For every active, interactable control with explicit navigation: the control above points down to
    // it and the control below points up to it, and a neighbour in any direction that is inactive or not
    // interactable is replaced by that neighbour's own neighbour in the same direction; passes repeat
    // while anything changed, at most MaxPasses.
    static void RecheckNavigation(std::span<engine::Selectable* const> selectables);
};
