#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyCode.h"
#include "engine/Vector2.h"

namespace engine {

// Raw input as game code reads it during a frame: keys and mouse buttons held, gone down or up
// in this frame, the mouse position and named axes. Events are queued by the runner's input
// script (or a window) and applied in the input phase at the start of the next frame.
// Axes: "Horizontal" (arrows, A/D) and "Vertical" (arrows, W/S) from keys, the game's buttons
// "Fire2" (mouse button 1, left Alt), "Inventory" (I) and "QuitMenu" (Escape) as 0 or 1, plus any axis
// set by SetAxis.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // Unknown axes log an error and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void QueueMousePosition(Vector2 position);
    static void SetAxis(std::string_view name, float value);

    // The input phase: applies queued events to this frame's state.
    void BeginFrame();

private:
    static Input& Instance();
    struct Event {
        enum class Kind { Key, Button, Position } kind;
        int code;
        bool down;
        Vector2 position;
    };
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

    std::bitset<kKeys> held_, down_, up_;
    std::array<bool, kMouseButtons> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    Vector2 mouse_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Event> queued_;
};

}  // namespace engine
