#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventList.h"
#include "engine/Joystick.h"
#include "engine/KeyCode.h"
#include "engine/Vector2.h"

namespace engine {

// Raw input as game code reads it during a frame: keys and mouse buttons held, gone down or up
// in this frame, the mouse position and named axes. Events are queued by the runner's input
// script (or a window) and applied in the input phase at the start of the next frame.
// Axes: "Horizontal" (arrows, A/D) and "Vertical" (arrows, W/S) from keys, the game's buttons
// "Fire2" (mouse button 1, left Alt), "Inventory" (I) and "QuitMenu" (Escape) as 0 or 1, plus any axis
// set by SetAxis. Named buttons: "Submit". Gamepads (joysticks 0 to kJoysticks - 1) are connected by
// their first event or by a connection event; on Android a gamepad's B button is also the platform's back
// key (Escape), as the platform turns an unhandled B press into a back press.
// Joystick keys (KeyCode::Joystick1Button0 ...) read and queue gamepad 0's buttons; AnyKeyDown counts
// every gamepad's buttons as keys.
class Input {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kJoysticks = 4;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    // Headless runs and desktop windows always have a mouse.
    static bool MousePresent() { return true; }
    // Keys that went down on the keyboard itself in this frame (not a gamepad's back press).
    static bool AnyKeyboardKeyDown();
    // Unknown axes log an error and read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Named buttons held: "Submit" (Return, Space, or A on a gamepad). Unknown names log an error and read
    // false.
    static bool GetButton(std::string_view name);

    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void QueueMousePosition(Vector2 position);
    static void SetAxis(std::string_view name, float value);

    // Gamepads. Out-of-range joysticks are ignored.
    static void QueueJoystickConnection(int joystick, const JoystickDevice& device, bool connected);
    static void QueueJoystickButton(int joystick, JoystickButton button, bool down);
    static void QueueJoystickAxis(int joystick, JoystickAxis axis, float value);
    // Touch 0 on the gamepad's touch pad, as a fraction of the pad (0 to 1 on each axis), or none.
    static void QueueJoystickTouch(int joystick, std::optional<Vector2> position);
    static bool IsJoystickConnected(int joystick);
    // Nothing for a joystick that is not connected.
    static const JoystickDevice* GetJoystickDevice(int joystick);
    static bool GetJoystickButton(int joystick, JoystickButton button);
    static bool GetJoystickButtonDown(int joystick, JoystickButton button);
    static bool GetJoystickButtonUp(int joystick, JoystickButton button);
    static float GetJoystickAxis(int joystick, JoystickAxis axis);
    static std::optional<Vector2> GetJoystickTouch(int joystick);

    // Raised at the end of the input phase, once this frame's state is applied: the place for input
    // layers built on the raw input to work out their own state before any component updates.
    static EventList<>& Applied();

    // The input phase: applies queued events to this frame's state.
    void BeginFrame();

private:
    static Input& Instance();
    struct Event {
        enum class Kind { Key, Button, Position, Connection, JoystickButton, JoystickAxis, Touch };
        Kind kind = Kind::Key;
        int code = 0;
        bool down = false;
        Vector2 position;
        int joystick = 0;
        float value = 0.0f;
        std::optional<JoystickDevice> device;
    };
    void Queue(Event::Kind kind, int code, bool down, Vector2 position = {}, int joystick = 0,
               float value = 0.0f);
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    static constexpr std::size_t kPadButtons = static_cast<std::size_t>(JoystickButton::Count);
    static constexpr std::size_t kPadAxes = static_cast<std::size_t>(JoystickAxis::Count);
    struct Joystick {
        std::optional<JoystickDevice> device;
        std::bitset<kPadButtons> held, down, up;
        std::array<float, kPadAxes> axes{};
        std::optional<Vector2> touch;
    };

    static bool ValidJoystick(int joystick) { return joystick >= 0 && joystick < kJoysticks; }
    void ApplyKey(std::size_t key, bool down);
    void ApplyJoystick(const Event& e);
    Joystick& Connected(int joystick);

    std::bitset<kKeys> held_, down_, up_;
    // Escape held because a gamepad's B button is held (the platform's back key).
    bool backFromJoystick_ = false;
    bool keyboardKeyDown_ = false;
    std::array<Joystick, kJoysticks> joysticks_;
    EventList<> applied_;
    std::array<bool, kMouseButtons> buttonHeld_{}, buttonDown_{}, buttonUp_{};
    Vector2 mouse_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Event> queued_;
};

}  // namespace engine
