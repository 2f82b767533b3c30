#pragma once

#include <string_view>

namespace engine {

// How the hardware cursor is held: free, locked at the centre of the screen, or kept inside the window.
enum class CursorLockMode { None, Locked, Confined };

std::string_view CursorLockModeName(CursorLockMode mode);

// The hardware cursor's lock, as the platform keeps it for the run.
class Cursor {
public:
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace engine
