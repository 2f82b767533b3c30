/*
 * Keeps the requested lock mode in one shared value that SetLockState overwrites and LockState
 * reads back.
 */
#include "engine/Cursor.h"

#include "engine/ClassState.h"

namespace engine {

namespace {
ClassState<CursorLockMode> g_lockState{CursorLockMode::None};
}  // namespace

std::string_view CursorLockModeName(CursorLockMode mode) {
    switch (mode) {
        case CursorLockMode::Locked:
            return "Locked";
        case CursorLockMode::Confined:
            return "Confined";
        // None leaves the switch for the shared return, which also covers a value outside the
        // enumeration.
        case CursorLockMode::None:
            break;
    }
    return "None";
}

CursorLockMode Cursor::LockState() {
    return g_lockState;
}

void Cursor::SetLockState(CursorLockMode mode) {
    g_lockState = mode;
}

}  // namespace engine
