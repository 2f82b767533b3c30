/*
 * Puts override links in place through Setup and the stored ones back in OnDisable, matching the
 * two lists by index.
 */
#include "input/UITemporarilyOverrideNavigation.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

void UITemporarilyOverrideNavigation::Setup() {
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // A second Setup must not store the overrides as if they were the original links.
    if (!_navigationCache) {
        std::vector<engine::Navigation> stored;
        stored.reserve(_navigationOverrides.size());
        for (const NavigationOverrideDefinition& definition : _navigationOverrides) {
            const engine::Selectable* target = definition.Target.Get();
            // A missing target still gets an entry, so the indexes after it stay matched.
            stored.push_back(target != nullptr ? target->navigation : engine::Navigation{});
        }
        _navigationCache = std::move(stored);
    }
    for (const NavigationOverrideDefinition& definition : _navigationOverrides) {
        if (engine::Selectable* target = definition.Target.Get()) {
            target->navigation = definition.OverrideValue;
        }
    }
}

void UITemporarilyOverrideNavigation::OnDisable() {
    if (!_navigationCache) {
        return;
    }
    // Both sizes are checked because the override list is public and may have changed length since
    // Setup.
    for (std::size_t i = 0; i < _navigationOverrides.size() && i < _navigationCache->size(); ++i) {
        if (engine::Selectable* target = _navigationOverrides[i].Target.Get()) {
            target->navigation = (*_navigationCache)[i];
        }
    }
}
