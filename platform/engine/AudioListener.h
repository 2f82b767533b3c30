#pragma once

namespace engine {

// The one listener of the game: its global volume scales every sound (0 silent, 1 full).
class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace engine
