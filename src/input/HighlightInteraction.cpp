/*
 * Drives one highlight image from two flags: _isHighlightEnabled says that a highlight is wanted,
 * _isHighlightingEnabled that the mode lets the pointer show one. Pointer events set the first and
 * mode changes the second, while a matching click shows the image without asking the second. The
 * mode subscription lasts from Awake to OnDestroy, the click subscription from OnEnable to
 * OnDisable.
 */
#include "input/HighlightInteraction.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "input/CrossPlatformInputManager.h"

namespace {
using ClickListener = Brindlemark::SafeEventListener<int, int>;
}

void HighlightInteraction::Awake() {
    _immInstance = InputModeManager::Instance();
    if (InputModeManager* modes = _immInstance.Get()) {
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&HighlightInteraction::OnInputModeChanged>(this));
        // The event reports only later changes, so the current mode has to be taken over by hand.
        OnInputModeChanged(modes->CurrentInputMode());
    }
    ResetHighlight();
}

void HighlightInteraction::OnDestroy() {
    if (InputModeManager* modes = _immInstance.Get()) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&HighlightInteraction::OnInputModeChanged>(this));
    }
}

void HighlightInteraction::OnEnable() {
    ResetHighlight();
    if (!InteractionIds.empty() && HiglightOnUseForGamepad && !_listensToClicks) {
        CrossPlatformInputManager::OnClickButton.AddListener(
            ClickListener::Bind<&HighlightInteraction::OnClickButton>(this));
        // Records that the add took place, so OnDisable removes the listener even if
        // HiglightOnUseForGamepad or InteractionIds has changed since.
        _listensToClicks = true;
    }
}

void HighlightInteraction::OnDisable() {
    ResetHighlight();
    if (_listensToClicks) {
        CrossPlatformInputManager::OnClickButton.RemoveListener(
            ClickListener::Bind<&HighlightInteraction::OnClickButton>(this));
        _listensToClicks = false;
    }
}

void HighlightInteraction::ResetHighlight() {
    _isHighlightEnabled = false;
    ShowImage(false);
}

void HighlightInteraction::ShowImage(bool shown) {
    if (engine::Image* image = HighlightImage.Get()) {
        image->SetEnabled(shown);
    }
}

void HighlightInteraction::OnInputModeChanged(InputModeManager::InputMode mode) {
    _isHighlightingEnabled = mode == InputModeManager::InputMode::Cursor;
    // A change to Gamepad leaves a shown highlight as it is.
    if (_isHighlightingEnabled && _isHighlightEnabled) {
        ShowImage(true);
    }
}

void HighlightInteraction::OnPointerEnter() {
    _isHighlightEnabled = true;
    // In Gamepad mode the hover is only remembered; a change to Cursor before the pointer leaves
    // then shows the image.
    ShowImage(_isHighlightingEnabled);
}

void HighlightInteraction::OnPointerExit() {
    _isHighlightEnabled = false;
    ShowImage(false);
}

void HighlightInteraction::OnClickButton(int, int iconId) {
    // With the default list {2}, icon id 2 shows the image and another id leaves it as it is; the
    // episode is ignored.
    if (std::find(InteractionIds.begin(), InteractionIds.end(), iconId) != InteractionIds.end()) {
        _isHighlightEnabled = true;
        ShowImage(true);
    }
}
