/*
 * Follows and rewrites navigation links around elements that cannot be selected. RecheckNavigation
 * changes links in repeated passes over the given elements, while DFS looks for a usable element
 * and changes none. Both judge elements by IsInactive, which needs a non-null selectable.
 */
#include "input/RuntimeNavRebakeUtilities.h"

#include "engine/GameObject.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"

bool RuntimeNavRebakeUtilities::IsInactive(const engine::Selectable* selectable) {
    return !selectable->GetGameObject()->ActiveInHierarchy() || !selectable->IsInteractable();
}

// Follows a single chain, without branching. Two hidden elements that point at each other end it
// on the third step, when the first is met again. The visited set is shared, so next must not
// start another walk.
engine::Selectable* RuntimeNavRebakeUtilities::DFS(
    engine::Selectable* start, const std::function<engine::Selectable*(engine::Selectable*)>& next) {
    _visited.clear();
    for (engine::Selectable* current = start; current != nullptr; current = next(current)) {
        if (!IsInactive(current)) {
            return current;
        }
        if (!_visited.insert(current).second) {
            return nullptr;
        }
    }
    return nullptr;
}

void RuntimeNavRebakeUtilities::RecheckNavigation(std::span<engine::Selectable* const> selectables) {
    using Link = engine::Ref<engine::Selectable> engine::Navigation::*;
    // With A, B and C in a column and B hidden, the first pass links A down to C and C up to A,
    // and the second finds nothing to change. Hidden elements that lead to each other could keep
    // links changing without end, which the pass limit cuts off.
    for (int pass = 1;; ++pass) {
        bool changed = false;
        for (engine::Selectable* selectable : selectables) {
            if (selectable == nullptr || IsInactive(selectable) ||
                selectable->navigation.mode != engine::Navigation::Mode::Explicit) {
                continue;
            }
            engine::Navigation links = selectable->navigation;
            if (engine::Selectable* above = links.selectOnUp.Get();
                above != nullptr && above->navigation.selectOnDown.Get() != selectable) {
                above->navigation.selectOnDown = selectable;
            }
            if (engine::Selectable* below = links.selectOnDown.Get();
                below != nullptr && below->navigation.selectOnUp.Get() != selectable) {
                below->navigation.selectOnUp = selectable;
            }
            for (Link link : {&engine::Navigation::selectOnDown, &engine::Navigation::selectOnLeft,
                              &engine::Navigation::selectOnRight, &engine::Navigation::selectOnUp}) {
                if (engine::Selectable* neighbour = (links.*link).Get();
                    neighbour != nullptr && IsInactive(neighbour)) {
                    // If the hidden neighbour has no link this way, the link becomes empty and the
                    // direction ends here.
                    links.*link = neighbour->navigation.*link;
                    changed = true;
                }
            }
            if (changed) {
                selectable->navigation = links;
            }
        }
        if (pass >= MaxPasses || !changed) {
            return;
        }
    }
}

void RuntimeNavRebakeUtilities::RecheckNavigationBelow(const engine::GameObject& root) {
    std::vector<engine::Selectable*> selectables = root.GetComponentsInChildren<engine::Selectable>();
    RecheckNavigation(selectables);
}
