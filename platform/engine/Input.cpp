#include "engine/Input.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}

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
    return Instance().held_[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Instance().down_[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Instance().up_[static_cast<std::size_t>(key)];
}
bool Input::AnyKey() {
    const Input& self = Instance();
    return self.held_.any() || self.buttonHeld_[0] || self.buttonHeld_[1] || self.buttonHeld_[2];
}
bool Input::AnyKeyDown() {
    const Input& self = Instance();
    return self.down_.any() || self.buttonDown_[0] || self.buttonDown_[1] || self.buttonDown_[2];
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

float Input::GetAxisRaw(std::string_view name) {
    const Input& self = Instance();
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

void Input::QueueKey(KeyCode key, bool down) {
    Instance().queued_.push_back({Event::Kind::Key, static_cast<int>(key), down, {}});
}

void Input::QueueMouseButton(int button, bool down) {
    if (ValidButton(button)) {
        Instance().queued_.push_back({Event::Kind::Button, button, down, {}});
    }
}

void Input::QueueMousePosition(Vector2 position) {
    Instance().queued_.push_back({Event::Kind::Position, 0, false, position});
}

void Input::SetAxis(std::string_view name, float value) {
    Instance().axes_.insert_or_assign(std::string(name), value);
}

void Input::BeginFrame() {
    down_.reset();
    up_.reset();
    buttonDown_ = {};
    buttonUp_ = {};
    for (const Event& e : queued_) {
        switch (e.kind) {
            case Event::Kind::Key: {
                const auto k = static_cast<std::size_t>(e.code);
                if (e.down && !held_[k]) {
                    down_[k] = true;
                } else if (!e.down && held_[k]) {
                    up_[k] = true;
                }
                held_[k] = e.down;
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
        }
    }
    queued_.clear();
}

}  // namespace engine
