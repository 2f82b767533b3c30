#pragma once

#include <string>

// One completed flag per episode 1 to 3 in the key store, with overrides from the build settings.
class CustomPrefs {
public:
    static constexpr const char* Episode01CompletedKey = "Episode01Completed";
    static constexpr const char* Episode02CompletedKey = "Episode02Completed";
    static constexpr const char* Episode03CompletedKey = "Episode03Completed";

    static bool GetEpisodeCompleted(int episode);
    static void SetEpisodeCompleted(int episode);
    static void SetEpisodeNotCompleted(int episode);
    static void DeleteAll();
    static void ForceSave();

private:
    // The key of episodes 1 to 3; any other number logs that the episode does not exist.
    static const char* KeyOf(int episode);
};
