/*
 * Raises one of two events by platform kind, once in Awake and again when the kind changes. A
 * change also starts a rebake of the menu's navigation, which Awake does not do.
 */
#include "input/CrossPlatformMenuManager.h"

#include "core/ApplicationManager.h"
#include "core/TargetPlatformExtensions.h"
#include "engine/GameObject.h"
#include "input/NavigableMenuInputManager.h"

namespace {
using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;
}

void CrossPlatformMenuManager::Awake() {
    _rebakeNavigableManagerReference = GetComponent<NavigableMenuInputManager>();
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&CrossPlatformMenuManager::OnTargetPlatformChanged>(this));
    _subscribed = true;
    // The listener hears only later changes, so the present platform is announced here.
    RaiseFor(application.CurrentTargetPlatform());
}

void CrossPlatformMenuManager::OnDestroy() {
    // Checks that the application still exists before asking for it during teardown. The listener
    // is bound anew, so removal relies on it matching the one added in Awake.
    if (_subscribed && ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&CrossPlatformMenuManager::OnTargetPlatformChanged>(this));
    }
}

void CrossPlatformMenuManager::RaiseFor(TargetPlatform platform) {
    if (TargetPlatformExtensions::IsStandalonePlatform(platform)) {
        OnNoNConsolePlatform.Invoke();
    } else {
        OnConsolePlatform.Invoke();
    }
}

void CrossPlatformMenuManager::OnTargetPlatformChanged(TargetPlatform previous, TargetPlatform current) {
    // A move from one console to another keeps the kind, so neither event is raised again.
    if (TargetPlatformExtensions::IsStandalonePlatform(previous) ==
        TargetPlatformExtensions::IsStandalonePlatform(current)) {
        return;
    }
    RaiseFor(current);
    // Started after the event, whose listeners may have changed the menu's contents.
    if (NavigableMenuInputManager* menu = _rebakeNavigableManagerReference.Get()) {
        menu->StartRebakeAfterFrame();
    }
}
