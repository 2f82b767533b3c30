#include "input/InputTypes.h"

#include "engine/TypeBuilder.h"
#include "input/CrossPlatformInputManager.h"
#include "input/InputModeManager.h"
#include "input/NavigableMenuInputManager.h"

void RegisterInputTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Component<CrossPlatformInputManager>("CrossPlatformInputManager");
    engine::TypeRegistry::Component<InputModeManager>("InputModeManager");
    engine::TypeRegistry::Component<NavigableMenuInputManager>("NavigableMenuInputManager")
        .Operation("StartRebakeAfterFrame", &NavigableMenuInputManager::StartRebakeAfterFrame);
}
