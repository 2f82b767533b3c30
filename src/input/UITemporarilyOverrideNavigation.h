#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Navigation.h"

namespace engine {
class Selectable;
}

// Other navigation links for some selectables while a panel is up; the links from before come back
// when the component is disabled.
class UITemporarilyOverrideNavigation : public engine::Component {
public:
    struct NavigationOverrideDefinition {
        engine::Ref<engine::Selectable> Target;
        engine::Navigation OverrideValue;
    };

    std::vector<NavigationOverrideDefinition> _navigationOverrides;

    // Only while shown: keeps the targets' links (the first ones kept stay kept for good), then gives
    // each target its override.
    void Setup();

protected:
    void OnDisable() override;

private:
    std::optional<std::vector<engine::Navigation>> _navigationCache;
};
