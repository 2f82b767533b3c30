/*
 * Keeps the panel's icon images in step with two events: an input mode change switches them on or
 * off, a platform change only replaces their sprites. Start makes both subscriptions and OnDestroy
 * undoes them. The sprite names come from the icon mapping asset, chosen by each image's primary
 * or secondary flag.
 */
#include "input/InteractionUIGamepadMapping.h"

#include "core/ApplicationManager.h"
#include "engine/ui/Image.h"
#include "input/GamepadIconMapping.h"

namespace {
using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;
}

void InteractionUIGamepadMapping::Start() {
    _immInstance = InputModeManager::Instance();
    if (InputModeManager* modes = _immInstance.Get()) {
        modes->SubscribeToInputModeChange(
            InputModeManager::Listener::Bind<&InteractionUIGamepadMapping::OnInputModeChanged>(this));
        OnInputModeChanged(modes->CurrentInputMode());
    }
    ApplicationManager::Instance().OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&InteractionUIGamepadMapping::OnTargetPlatformChanged>(this));
    _subscribedToPlatform = true;
}

void InteractionUIGamepadMapping::OnDestroy() {
    if (InputModeManager* modes = _immInstance.Get()) {
        modes->UnsubscribeFromInputModeChange(
            InputModeManager::Listener::Bind<&InteractionUIGamepadMapping::OnInputModeChanged>(this));
    }
    // The flag is still false if the object goes away before Start. HasRawInstance is asked first
    // so that teardown calls Instance() only while there is a manager.
    if (_subscribedToPlatform && ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&InteractionUIGamepadMapping::OnTargetPlatformChanged>(this));
    }
}

void InteractionUIGamepadMapping::OnInputModeChanged(InputModeManager::InputMode mode) {
    const bool gamepad = mode == InputModeManager::InputMode::Gamepad;
    if (gamepad) {
        // Done before the images are enabled, so they do not appear with the glyph of an earlier
        // controller.
        RefreshIcons();
    }
    for (const IconImage& icon : _iconImages) {
        if (engine::Image* image = icon.Image.Get()) {
            image->SetEnabled(gamepad);
        }
    }
}

void InteractionUIGamepadMapping::OnTargetPlatformChanged(TargetPlatform, TargetPlatform) {
    // Runs in Cursor mode too: hidden images take the new sprite but stay hidden.
    RefreshIcons();
}

void InteractionUIGamepadMapping::RefreshIcons() {
    for (const IconImage& icon : _iconImages) {
        if (engine::Image* image = icon.Image.Get()) {
            image->sprite =
                _iconMapping != nullptr ? _iconMapping->GetIngameActionSprite(icon.IsSecondary) : "";
        }
    }
}
