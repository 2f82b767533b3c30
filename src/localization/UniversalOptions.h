#pragma once

#include <cstdint>
#include <memory>

#include "engine/EventList.h"

// The options shared by all episodes: the universal language index (0 English, 1 French, 2 German,
// 3 Italian, 4 Russian, 5 Spanish) and the effects, music and speech volumes (0 to 1). One current
// record, shared by reference, is read from episode 4's framework options and written into every
// episode's.
class UniversalOptions {
public:
    std::int32_t Language = 0;
    float SFXVolume = 0.0f;
    float MusicVolume = 0.0f;
    float SpeechVolume = 0.0f;

    UniversalOptions(std::int32_t language, float sfxVolume, float musicVolume, float speechVolume);

    // The current record; loaded on the first read when none is loaded.
    static std::shared_ptr<UniversalOptions> CurrentUniversalOptions();
    // Builds a new current record when none exists or when forced.
    static void PreloadUniversalOptions(bool forceLoad);
    // Writes the record into the options of each flagged episode, makes it the current record (the
    // caller's object itself), raises OnUniversalOptionsSaved and forces a save of the key store.
    static void SaveUniversalOptions(const std::shared_ptr<UniversalOptions>& universalOptions,
                                     bool overwriteEp01Data, bool overwriteEp02Data, bool overwriteEp03Data,
                                     bool overwriteEp04Data);

    static inline engine::EventList<> OnUniversalOptionsSaved;

private:
    static std::shared_ptr<UniversalOptions> LoadFromEpisode4();

    static inline std::shared_ptr<UniversalOptions> _currentUniversalOptions;
};
