#pragma once

#include "adventure/FrameworkMenuElement.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace adventure {

// A menu element for one interaction icon of the hotspot the menu is open for: its UI button (the scene
// object whose constant id is uiButtonID) shows while that hotspot offers an enabled interaction with the
// icon, and clicking it runs that interaction.
template <class E>
class FrameworkMenuInteraction : public FrameworkMenuElement<E> {
public:
    int iconID = -1;
    int uiButtonID = 0;
    // The linked scene button (not stored with the menu).
    engine::Ref<engine::Button> uiButton;
};

}  // namespace adventure
