/*
 * Turns queued input events into the state that game code polls during a frame. The Queue
 * functions only check, route and store; BeginFrame clears the last frame's edges, applies the
 * events in order and then raises Applied, so a queued change cannot be read before the next
 * BeginFrame. Held state lasts from frame to frame, while down and up mark changes within one
 * frame. SetAxis bypasses the queue and takes effect at once. Keyboard and gamepads meet in two
 * places: joystick key codes are sent to gamepad 0, and on Android the B button drives Escape.
 */
#include "engine/Input.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// Guards the fixed button arrays: other numbers read as not pressed and are dropped when queued.
bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

// Gives -1, 0 or 1: two keys of the same direction count once, and opposite directions cancel to
// 0.
float KeyAxis(KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
    float value = 0.0f;
    if (Input::GetKey(plus) || Input::GetKey(plusAlt)) {
        value += 1.0f;
    }
    if (Input::GetKey(minus) || Input::GetKey(minusAlt)) {
        value -= 1.0f;
    }
    return value;
}

}  // namespace

Input& Input::Instance() {
    return Runtime::Current().GetInput();
}

bool Input::GetKey(KeyCode key) {
    // A joystick key has no state of its own in held_; gamepad 0's button answers for it.
    if (const std::optional<JoystickButton> button = JoystickButtonOfKey(key)) {
        return GetJoystickButton(0, *button);
    }
    return Instance().held_[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    if (const std::optional<JoystickButton> button = JoystickButtonOfKey(key)) {
        return GetJoystickButtonDown(0, *button);
    }
    return Instance().down_[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    if (const std::optional<JoystickButton> button = JoystickButtonOfKey(key)) {
        return GetJoystickButtonUp(0, *button);
    }
    return Instance().up_[static_cast<std::size_t>(key)];
}
bool Input::AnyKey() {
    const Input& self = Instance();
    return self.held_.any() || self.buttonHeld_[0] || self.buttonHeld_[1] || self.buttonHeld_[2];
}
bool Input::AnyKeyDown() {
    const Input& self = Instance();
    if (self.down_.any() || self.buttonDown_[0] || self.buttonDown_[1] || self.buttonDown_[2]) {
        return true;
    }
    for (const Joystick& joystick : self.joysticks_) {
        if (joystick.down.any()) {
            return true;
        }
    }
    return false;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Instance().buttonHeld_[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Instance().buttonDown_[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Instance().buttonUp_[button];
}
Vector2 Input::MousePosition() {
    return Instance().mouse_;
}
bool Input::AnyKeyboardKeyDown() {
    return Instance().keyboardKeyDown_;
}

float Input::GetAxisRaw(std::string_view name) {
    const Input& self = Instance();
    // A value given through SetAxis is looked up first, so from then on it hides the keys of a
    // built-in axis, even when the value is 0.
    if (auto it = self.axes_.find(name); it != self.axes_.end()) {
        return it->second;
    }
    if (name == "Horizontal") {
        return KeyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    }
    if (name == "Vertical") {
        return KeyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    }
    if (name == "Fire2") {
        return self.buttonHeld_[1] || GetKey(KeyCode::LeftAlt) ? 1.0f : 0.0f;
    }
    if (name == "Inventory") {
        return GetKey(KeyCode::I) ? 1.0f : 0.0f;
    }
    if (name == "QuitMenu") {
        return GetKey(KeyCode::Escape) ? 1.0f : 0.0f;
    }
    Log::Error("Input axis '" + std::string(name) + "' is not set up");
    return 0.0f;
}

float Input::GetAxis(std::string_view name) {
    return GetAxisRaw(name);
}

bool Input::GetButton(std::string_view name) {
    if (name == "Submit") {
        if (GetKey(KeyCode::Return) || GetKey(KeyCode::Space)) {
            return true;
        }
        // Each of the gamepads may submit, while joystick key codes reach gamepad 0 only.
        for (int joystick = 0; joystick < kJoysticks; ++joystick) {
            if (GetJoystickButton(joystick, JoystickButton::A)) {
                return true;
            }
        }
        return false;
    }
    Log::Error("Input button '" + std::string(name) + "' is not set up");
    return false;
}

void Input::QueueKey(KeyCode key, bool down) {
    // Sent on as a button event so that GetKey, which reads joystick keys from the gamepad, sees
    // it.
    if (const std::optional<JoystickButton> button = JoystickButtonOfKey(key)) {
        QueueJoystickButton(0, *button, down);
        return;
    }
    Instance().Queue(Event::Kind::Key, static_cast<int>(key), down);
}

void Input::QueueMouseButton(int button, bool down) {
    if (ValidButton(button)) {
        Instance().Queue(Event::Kind::Button, button, down);
    }
}

void Input::QueueMousePosition(Vector2 position) {
    Instance().Queue(Event::Kind::Position, 0, false, position);
}

void Input::SetAxis(std::string_view name, float value) {
    Instance().axes_.insert_or_assign(std::string(name), value);
}

// What code and down mean depends on kind: code is a key, mouse button, pad button or axis index,
// and down also carries connected or touching.
void Input::Queue(Event::Kind kind, int code, bool down, Vector2 position, int joystick, float value) {
    Event e;
    e.kind = kind;
    e.code = code;
    e.down = down;
    e.position = position;
    e.joystick = joystick;
    e.value = value;
    queued_.push_back(std::move(e));
}

void Input::QueueJoystickConnection(int joystick, const JoystickDevice& device, bool connected) {
    if (ValidJoystick(joystick)) {
        Input& self = Instance();
        self.Queue(Event::Kind::Connection, 0, connected, {}, joystick);
        // Queue has no device parameter, so the device is added to the event it just appended.
        self.queued_.back().device = device;
    }
}

void Input::QueueJoystickButton(int joystick, JoystickButton button, bool down) {
    if (ValidJoystick(joystick) && button != JoystickButton::Count) {
        Instance().Queue(Event::Kind::JoystickButton, static_cast<int>(button), down, {}, joystick);
    }
}

void Input::QueueJoystickAxis(int joystick, JoystickAxis axis, float value) {
    if (ValidJoystick(joystick) && axis != JoystickAxis::Count) {
        Instance().Queue(Event::Kind::JoystickAxis, static_cast<int>(axis), false, {}, joystick, value);
    }
}

void Input::QueueJoystickTouch(int joystick, std::optional<Vector2> position) {
    if (ValidJoystick(joystick)) {
        // An absent position is stored as down = false, which ApplyJoystick turns back into no
        // touch; the default vector is mere filler.
        Instance().Queue(Event::Kind::Touch, 0, position.has_value(), position.value_or(Vector2{}), joystick);
    }
}

bool Input::IsJoystickConnected(int joystick) {
    return ValidJoystick(joystick) && Instance().joysticks_[joystick].device.has_value();
}

const JoystickDevice* Input::GetJoystickDevice(int joystick) {
    if (!IsJoystickConnected(joystick)) {
        return nullptr;
    }
    // Points into the gamepad's slot, so it must not be kept past a BeginFrame, where a connection
    // event may replace or empty the slot.
    return &*Instance().joysticks_[joystick].device;
}

bool Input::GetJoystickButton(int joystick, JoystickButton button) {
    // The connection check comes first because it also bounds the joystick index. Count is the
    // size of the button sets, so as an index it would lie one past the end.
    return IsJoystickConnected(joystick) && button != JoystickButton::Count &&
           Instance().joysticks_[joystick].held[static_cast<std::size_t>(button)];
}
bool Input::GetJoystickButtonDown(int joystick, JoystickButton button) {
    return IsJoystickConnected(joystick) && button != JoystickButton::Count &&
           Instance().joysticks_[joystick].down[static_cast<std::size_t>(button)];
}
bool Input::GetJoystickButtonUp(int joystick, JoystickButton button) {
    return IsJoystickConnected(joystick) && button != JoystickButton::Count &&
           Instance().joysticks_[joystick].up[static_cast<std::size_t>(button)];
}
float Input::GetJoystickAxis(int joystick, JoystickAxis axis) {
    if (!IsJoystickConnected(joystick) || axis == JoystickAxis::Count) {
        return 0.0f;
    }
    return Instance().joysticks_[joystick].axes[static_cast<std::size_t>(axis)];
}
std::optional<Vector2> Input::GetJoystickTouch(int joystick) {
    if (!IsJoystickConnected(joystick)) {
        return std::nullopt;
    }
    return Instance().joysticks_[joystick].touch;
}

EventList<>& Input::Applied() {
    return Instance().applied_;
}

void Input::ApplyKey(std::size_t k, bool down) {
    // Only a change makes an edge, so a repeated down is ignored. A press and release queued for
    // one frame set both down_ and up_ and leave the key not held.
    if (down && !held_[k]) {
        down_[k] = true;
    } else if (!down && held_[k]) {
        up_[k] = true;
    }
    held_[k] = down;
}

Input::Joystick& Input::Connected(int joystick) {
    Joystick& pad = joysticks_[joystick];
    // The first button, axis or touch event, even a release, connects an unknown gamepad under a
    // made-up name such as "Gamepad 0"; a device already known is kept.
    if (!pad.device) {
        JoystickDevice device;
        device.name = "Gamepad " + FormatInt(joystick);
        pad.device = device;
    }
    return pad;
}

void Input::ApplyJoystick(const Event& e) {
    if (e.kind == Event::Kind::Connection) {
        Joystick& pad = joysticks_[e.joystick];
        // Connecting and disconnecting both start from an empty slot, so no held button, axis
        // value or touch carries over.
        pad = Joystick{};
        if (e.down) {
            pad.device = e.device;
        }
        return;
    }
    Joystick& pad = Connected(e.joystick);
    switch (e.kind) {
        case Event::Kind::JoystickButton: {
            const auto b = static_cast<std::size_t>(e.code);
            if (e.down && !pad.held[b]) {
                pad.down[b] = true;
            } else if (!e.down && pad.held[b]) {
                pad.up[b] = true;
            }
            pad.held[b] = e.down;
            const auto escape = static_cast<std::size_t>(KeyCode::Escape);
            if (static_cast<JoystickButton>(e.code) == JoystickButton::B &&
                Application::Platform() == RuntimePlatform::Android) {
                // B takes Escape only when it is not held yet, and backFromJoystick_ records that.
                // If the keyboard already holds Escape, pressing and releasing B leaves it held.
                if (e.down && !held_[escape]) {
                    ApplyKey(escape, true);
                    backFromJoystick_ = true;
                } else if (!e.down && backFromJoystick_) {
                    ApplyKey(escape, false);
                    backFromJoystick_ = false;
                }
            }
            break;
        }
        case Event::Kind::JoystickAxis:
            pad.axes[static_cast<std::size_t>(e.code)] = e.value;
            break;
        case Event::Kind::Touch:
            pad.touch = e.down ? std::optional<Vector2>(e.position) : std::nullopt;
            break;
        default:
            break;
    }
}

void Input::BeginFrame() {
    // Edges belong to one frame and go first; held state, axes and the mouse position stay until
    // something changes them.
    down_.reset();
    up_.reset();
    buttonDown_ = {};
    buttonUp_ = {};
    keyboardKeyDown_ = false;
    for (Joystick& pad : joysticks_) {
        pad.down.reset();
        pad.up.reset();
    }
    for (const Event& e : queued_) {
        switch (e.kind) {
            case Event::Kind::Key: {
                const auto k = static_cast<std::size_t>(e.code);
                // Tested before ApplyKey overwrites held_[k], else no press would look new.
                keyboardKeyDown_ = keyboardKeyDown_ || (e.down && !held_[k]);
                if (k == static_cast<std::size_t>(KeyCode::Escape)) {
                    // A keyboard Escape event takes the key over, so a later release of B no
                    // longer lets it go.
                    backFromJoystick_ = false;
                }
                ApplyKey(k, e.down);
                break;
            }
            case Event::Kind::Button:
                if (e.down && !buttonHeld_[e.code]) {
                    buttonDown_[e.code] = true;
                } else if (!e.down && buttonHeld_[e.code]) {
                    buttonUp_[e.code] = true;
                }
                buttonHeld_[e.code] = e.down;
                break;
            case Event::Kind::Position:
                mouse_ = e.position;
                break;
            default:
                ApplyJoystick(e);
                break;
        }
    }
    // Emptied before Applied is raised, so events queued by its listeners survive for the next
    // frame.
    queued_.clear();
    applied_.Invoke();
}

}  // namespace engine
