#pragma once

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SpriteState.h"

namespace engine {

// A user-interface element that can be selected and navigated between.
class Selectable : public Component {
public:
    bool interactable = true;
    Navigation navigation;
    // The image that shows the control's state, and the sprites it swaps to.
    Ref<Image> targetGraphic;
    SpriteState spriteState;

    // Interactable itself and not blocked by a non-interactable canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    // Makes this the current selection of the event system.
    void Select();
    // The explicit neighbour in that direction; nothing unless the mode is explicit.
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;

private:
    Selectable* Explicit(const Ref<Selectable>& link) const;
};

}  // namespace engine
