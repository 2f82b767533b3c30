#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the application core does to one episode's framework copy (1 to 4), through that copy's
// service locator; a service counts as present when the locator returns an existing object for it.
// Episode numbers outside 1 to 4 have no copy.
class FrameworkCopyAccess {
public:
    static bool HasPlayer(int episode);
    static bool HasStateHandler(int episode);
    // Puts the copy's state handler into the paused game state.
    static void SetPausedState(int episode);
    // The copy's changed restore of the last non-paused game state.
    static void RestoreLastNonPausedState(int episode);
    // Episode 1 only: unpauses its scene settings with the time scale its player input holds.
    static void UnpauseSceneSettingsWithPlayerInputTimeScale();
    // Changes to the scene of that name (number -1) through the copy's scene changer, without saving
    // room data and without forcing a reload.
    static void ChangeSceneByName(int episode, const char* sceneName);
    // The same, storing the current scene's data first when saveRoomData is set.
    static void ChangeSceneByName(int episode, const std::string& sceneName, bool saveRoomData);
    // The copy has a scene changer and it is not loading a scene.
    static bool CanChangeScene(int episode);
    // Loads a whole game from the text of a save file through the copy's save system (its bounded
    // reader); false when the copy has no save system or the text is refused.
    static bool LoadSaveGame(int episode, std::string_view saveText);
    // Inverts the copy's boolean global variable of that id.
    static void ToggleGlobalBoolean(int episode, int id);
    static bool HasSaveSystem(int episode);
    static bool HasOptions(int episode);
    static void GatherSaveFiles(int episode);
    static void ReloadOptions(int episode);
    // The copy's current framework language number; nothing without options.
    static std::optional<int> LanguageNumber(int episode);
};
