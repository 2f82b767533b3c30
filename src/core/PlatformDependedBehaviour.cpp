/*
 * Turns the application manager's platform changes into a console or non-console event. Awake
 * subscribes and raises the event for the current platform, later changes reach the listener
 * method, and OnDestroy unsubscribes.
 */
#include "core/PlatformDependedBehaviour.h"

#include <algorithm>

#include "core/ApplicationManager.h"
#include "core/SafeEventListener.h"

namespace {

using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

}  // namespace

void PlatformDependedBehaviour::Awake() {
    ApplicationManager& application = ApplicationManager::Instance();
    application.OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&PlatformDependedBehaviour::TargetPlatformChangeListener>(this));
    _currentPlatform = application.CurrentTargetPlatform();
    SwitchPlatformMode(_currentPlatform);
}

void PlatformDependedBehaviour::OnDestroy() {
    // Instance() is reached only while a raw instance exists, so teardown does not ask for a
    // manager that is gone.
    if (ApplicationManager::HasRawInstance()) {
        // A listener rebuilt from the same object and method compares equal to the one added in
        // Awake.
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&PlatformDependedBehaviour::TargetPlatformChangeListener>(this));
    }
}

bool PlatformDependedBehaviour::IsConsole(TargetPlatform platform) const {
    return std::find(ConsolePlatforms.begin(), ConsolePlatforms.end(), platform) != ConsolePlatforms.end();
}

void PlatformDependedBehaviour::SwitchPlatformMode(TargetPlatform targetPlatform) {
    if (IsConsole(targetPlatform)) {
        OnConsolePlatformsActiveEvent.Invoke();
    } else {
        OnConsolePlatformsDeactiveEvent.Invoke();
    }
}

void PlatformDependedBehaviour::TargetPlatformChangeListener(TargetPlatform oldPlatform,
                                                             TargetPlatform newPlatform) {
    // With Xbox and PS4 listed, Xbox to PS4 raises nothing, while PS4 to Windows raises the
    // deactive event.
    if (IsConsole(oldPlatform) != IsConsole(newPlatform)) {
        SwitchPlatformMode(newPlatform);
    }
}
