/*
 * Works on a copy of the button's colour block and writes it back whole; without a button nothing
 * happens.
 */
#include "input/HighlightButtonDeactivator.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void HighlightButtonDeactivator::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        engine::ColorBlock colors = button->colors;
        colors.highlightedColor = colors.normalColor;
        button->colors = colors;
    }
}
