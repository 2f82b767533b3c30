#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

// The demo content's own splash, launcher and episodes in a test world: the game's types and seams as
// production installs them, and the packed episode bundles in the world's streaming-assets folder.
class LauncherWorld {
public:
    static constexpr std::string_view MainMenu = "LauncherManager/Canvas/MainMenu/";
    static constexpr std::string_view ContinueScreen = "LauncherManager/Canvas/ContinueScreen/";
    static constexpr std::string_view NewGameScreen = "LauncherManager/Canvas/NewGameScreen/";
    static constexpr std::string_view SettingsScreen =
        "LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen/";

    LauncherWorld();

    engine::testing::TestWorld& World() { return world_; }
    engine::LogCapture& Log() { return log_; }

    // Loads the launcher directly (no splash) and steps until it is the active scene.
    void OpenLauncher();
    std::string ActiveScene() const;
    // "Root/Child" below the roots of the named loaded scene, inactive objects included.
    static engine::GameObject* Find(std::string_view scene, std::string_view path);
    static engine::GameObject* InLauncher(std::string_view path) { return Find("Launcher", path); }
    // Presses the button at that launcher path as a player would; false when it ignored the press.
    bool Click(std::string_view path);
    // Steps until the scene is the active one, at most the given seconds.
    bool RunUntilActive(std::string_view scene, double seconds);

    // A save of the episode's copy in the persistent-data folder whose player stands in the scene.
    void WriteSave(int episode, const std::string& fileName, const std::string& sceneName);
    std::string SavePath(const std::string& fileName) const;

private:
    engine::LogCapture log_;
    engine::testing::TestWorld world_;
};
