#include "input/RuntimeNavRebakeUtilities.h"

#include "engine/GameObject.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"

namespace {

using Link = engine::Ref<engine::Selectable> engine::Navigation::*;

constexpr Link kDirections[] = {&engine::Navigation::selectOnUp, &engine::Navigation::selectOnDown,
                                &engine::Navigation::selectOnLeft, &engine::Navigation::selectOnRight};

bool IsUsable(const engine::Selectable& selectable) {
    return selectable.GetGameObject()->ActiveInHierarchy() && selectable.IsInteractable();
}

bool IsExplicit(const engine::Selectable& selectable) {
    return selectable.navigation.mode == engine::Navigation::Mode::Explicit;
}

// Sets the link and tells whether it changed.
bool SetLink(engine::Selectable& owner, Link link, engine::Selectable* target) {
    engine::Ref<engine::Selectable>& held = owner.navigation.*link;
    if (held.Get() == target) {
        return false;
    }
    held = target;
    return true;
}

bool RecheckOne(engine::Selectable& selectable) {
    bool changed = false;
    // The vertical neighbours point back at this control.
    // A control never becomes its own neighbour, which would trap the selection.
    if (engine::Selectable* above = selectable.navigation.selectOnUp.Get();
        above != nullptr && above != &selectable && IsExplicit(*above)) {
        changed |= SetLink(*above, &engine::Navigation::selectOnDown, &selectable);
    }
    if (engine::Selectable* below = selectable.navigation.selectOnDown.Get();
        below != nullptr && below != &selectable && IsExplicit(*below)) {
        changed |= SetLink(*below, &engine::Navigation::selectOnUp, &selectable);
    }
    for (Link direction : kDirections) {
        engine::Selectable* neighbour = (selectable.navigation.*direction).Get();
        if (neighbour != nullptr && !IsUsable(*neighbour)) {
            engine::Selectable* next = (neighbour->navigation.*direction).Get();
            changed |= SetLink(selectable, direction, next == &selectable ? nullptr : next);
        }
    }
    return changed;
}

}  // namespace

void RuntimeNavRebakeUtilities::RecheckNavigation(std::span<engine::Selectable* const> selectables) {
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool changed = false;
        for (engine::Selectable* selectable : selectables) {
            if (selectable != nullptr && IsUsable(*selectable) && IsExplicit(*selectable)) {
                changed |= RecheckOne(*selectable);
            }
        }
        if (!changed) {
            return;
        }
    }
}
