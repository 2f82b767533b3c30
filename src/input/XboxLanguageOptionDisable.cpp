/*
 * Sets the option's visibility once at Start and again when the target platform changes, both
 * through Apply.
 */
#include "input/XboxLanguageOptionDisable.h"

#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "input/NavigableMenuInputManager.h"

namespace {
using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;
}

void XboxLanguageOptionDisable::Start() {
    // Hidden children are searched too, so a menu that is not open yet is found.
    _myMenuInputManager = GetGameObject()->GetComponentInChildren<NavigableMenuInputManager>(true);
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&XboxLanguageOptionDisable::OnTargetPlatformChanged>(this));
    _subscribed = true;
    Apply(application.CurrentTargetPlatform());
}

void XboxLanguageOptionDisable::OnDestroy() {
    // Start may not have run, and the application manager may already be gone when this object is
    // destroyed.
    if (_subscribed && ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&XboxLanguageOptionDisable::OnTargetPlatformChanged>(this));
    }
}

void XboxLanguageOptionDisable::OnTargetPlatformChanged(TargetPlatform, TargetPlatform current) {
    Apply(current);
}

void XboxLanguageOptionDisable::Apply(TargetPlatform platform) {
    engine::Component* option = _toDisable.Get();
    if (option == nullptr) {
        return;
    }
    engine::GameObject* object = option->GetGameObject();
    const bool show = platform != TargetPlatform::Xbox;
    // Compares the object's own flag, so a hidden parent does not count as a change. On Xbox with
    // the option on, show is false and ActiveSelf true, so it is hidden; a repeated event then
    // stops here without a rebake.
    if (object->ActiveSelf() == show) {
        return;
    }
    object->SetActive(show);
    if (NavigableMenuInputManager* menu = _myMenuInputManager.Get();
        menu != nullptr && menu->GetGameObject()->ActiveInHierarchy()) {
        menu->StartRebakeAfterFrame();
    }
}
