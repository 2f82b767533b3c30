/*
 * Keeps the chosen-user callback in one static slot shared by both Open overloads, which return
 * false.
 */
#include "save/XboxAccountUtility.h"

#include "engine/Component.h"

std::function<void(int)> XboxAccountUtility::_onUserChosenCallback;

bool XboxAccountUtility::Open(std::function<void(int)> onUserChosen) {
    _onUserChosenCallback = std::move(onUserChosen);
    return false;
}

bool XboxAccountUtility::Open(int, std::function<void(int)> onUserChosen) {
    // A callback already stored is kept; the one passed in is taken only when the slot is empty.
    if (!_onUserChosenCallback) {
        _onUserChosenCallback = std::move(onUserChosen);
    }
    return false;
}

void XboxAccountUtility::WaitForPressYToContinue(engine::Component& owner, std::function<void()>) {
    owner.StartRoutine(WaitForPressY());
}

engine::Routine XboxAccountUtility::WaitForPressY() {
    co_return;
}
