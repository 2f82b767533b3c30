#pragma once

#include <string>

#include "core/ApplicationManager.h"
#include "core/CoreTypes.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "input/CrossPlatformInputManager.h"
#include "input/InputModeManager.h"
#include "input/InputTypes.h"
#include "input/NavigableMenuInputManager.h"
#include "inputmap/InputManager.h"

namespace input_test {

// A test world that holds the game's own input template, so the layer is made as the game makes it,
// with gamepad 0 and the mouse driven by the test as the runner's script would drive them.
class InputWorld {
public:
    using Mode = InputModeManager::InputMode;

    InputWorld() {
        RegisterCoreTypes();
        RegisterInputTypes();
        const auto layer = engine::FileSystem::ReadText(std::string(VANTRELL_SOURCE_DIR) +
                                                        "/content/Resources/CrossPlatformInputManager.json");
        world.WriteContent("Resources/CrossPlatformInputManager.json", layer.ValueOr(""));
    }

    // Scenes "Room", "Launcher" and "[Ep04] TarnwickSplashScreenVideo", empty; nothing loaded yet.
    void WriteScenes() {
        world.WriteScenes({{"Room", R"({"objects": []})"},
                           {"Launcher", R"({"objects": []})"},
                           {"[Ep04] TarnwickSplashScreenVideo", R"({"objects": []})"}});
        ApplicationManager::Instance();
    }
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        world.Step();
    }

    // The layer, made and through its first frame, so that its components have started.
    CrossPlatformInputManager& Layer() {
        CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
        if (!started_) {
            started_ = true;
            world.Step();
        }
        return *layer;
    }
    InputModeManager& Modes() { return *InputModeManager::Instance(); }
    inputmap::InputManager& Mapping() { return *inputmap::InputManager::Current(); }

    // A press of a gamepad button in the next frame, released in the frame after.
    void Press(engine::JoystickButton button) {
        engine::Input::QueueJoystickButton(0, button, true);
        world.Step();
        engine::Input::QueueJoystickButton(0, button, false);
    }
    void Hold(engine::JoystickButton button, bool down) {
        engine::Input::QueueJoystickButton(0, button, down);
    }
    void Stick(float x, float y) {
        engine::Input::QueueJoystickAxis(0, engine::JoystickAxis::LeftStickX, x);
        engine::Input::QueueJoystickAxis(0, engine::JoystickAxis::LeftStickY, y);
    }
    void MoveMouse(float x, float y) { engine::Input::QueueMousePosition({x, y}); }
    // Gamepad 0 becomes the last active controller (a Y press, which nothing in a test reads).
    void UseGamepad() {
        Press(engine::JoystickButton::Y);
        world.Step();
    }
    void UseMouse(float x = 10.0f, float y = 10.0f) {
        MoveMouse(x, y);
        world.Step();
    }

    engine::testing::TestWorld world;

private:
    bool started_ = false;
};

}  // namespace input_test
