#pragma once

#include "engine/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SpriteState.h"

namespace engine {

// A user-interface element that can be selected and navigated between. A move event selects the
// explicit neighbour in that direction when it is active.
class Selectable : public Component,
                   public IMoveHandler,
                   public IDeselectHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Navigation navigation;
    ColorBlock colors;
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

    // The pointer is over it, as the last enter and exit events told.
    bool IsPointerInside() const { return pointerInside_; }
    // Selected, and not deselected since.
    bool HasSelection() const { return hasSelection_; }

    void OnMove(MoveDirection direction) override;
    void OnDeselect() override { hasSelection_ = false; }
    void OnPointerEnter() override { pointerInside_ = true; }
    void OnPointerExit() override { pointerInside_ = false; }

protected:
    // Selects the neighbour in that direction when it is active.
    void Navigate(MoveDirection direction);

private:
    Selectable* Explicit(const Ref<Selectable>& link) const;

    bool pointerInside_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
