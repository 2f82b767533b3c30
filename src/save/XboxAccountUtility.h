#pragma once

#include <functional>

#include "engine/Routine.h"

namespace engine {
class Component;
}

// Console account picker shell: the platform user service behind it is not part of this system.
class XboxAccountUtility {
public:
    static bool Open(std::function<void(int)> onUserChosen);
    static bool Open(int joystickId, std::function<void(int)> onUserChosen);
    static void WaitForPressYToContinue(engine::Component& owner, std::function<void()> onPressed);
    static void UsersManager_OnSignInComplete() {}

private:
    static engine::Routine WaitForPressY();

    static std::function<void(int)> _onUserChosenCallback;
};
