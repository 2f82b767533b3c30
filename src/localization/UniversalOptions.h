#pragma once

#include <cstdint>
#include <memory>

#include "adventure/FrameworkOptionsValues.h"
#include "engine/ClassState.h"
#include "engine/EventList.h"
#include "framework_integration/ep01/OptionsData.h"
#include "framework_integration/ep02/OptionsData.h"
#include "framework_integration/ep03/OptionsData.h"
#include "framework_integration/ep04/OptionsData.h"

// The options shared by all episodes: the universal language index (0 English, 1 French, 2 German,
// 3 Italian, 4 Russian, 5 Spanish) and the effects, music and speech volumes (0 to 1). One current
// record, shared by reference, is read from episode 4's framework options and written into every
// episode's, with each copy's own language numbering.
class UniversalOptions {
public:
    std::int32_t Language = 0;
    float SFXVolume = 0.0f;
    float MusicVolume = 0.0f;
    float SpeechVolume = 0.0f;

    UniversalOptions(std::int32_t language, float sfxVolume, float musicVolume, float speechVolume);
    // The options of a framework copy's record, its language number turned into the universal order.
    explicit UniversalOptions(const Qv_Episode01::OptionsData& record);
    template <int Episode>
    explicit UniversalOptions(const ProfileOptionsData<Episode>& record)
        : UniversalOptions(FromFrameworkOptions(record.language, record.sfxVolume, record.musicVolume,
                                                record.speechVolume, Episode)) {}

    // A fresh record of a framework copy holding these options (subtitles on; episodes 2 to 4 for
    // profile 0).
    explicit operator Qv_Episode01::OptionsData() const;
    template <int Episode>
    explicit operator ProfileOptionsData<Episode>() const {
        const adventure::FrameworkOptionsValues values = ToFrameworkOptions(*this, Episode);
        return ProfileOptionsData<Episode>(values.language, values.showSubtitles, values.sfxVolume,
                                           values.musicVolume, values.speechVolume, values.ID);
    }

    // The current record; loaded on the first read when none is loaded.
    static std::shared_ptr<UniversalOptions> CurrentUniversalOptions();
    // Builds a new current record from episode 4's options of profile 0 when none exists or when forced.
    static void PreloadUniversalOptions(bool forceLoad);
    // Writes the record into the options of each flagged episode, makes it the current record (the
    // caller's object itself), raises OnUniversalOptionsSaved and forces a save of the key store.
    static void SaveUniversalOptions(const std::shared_ptr<UniversalOptions>& universalOptions,
                                     bool overwriteEp01Data, bool overwriteEp02Data, bool overwriteEp03Data,
                                     bool overwriteEp04Data);
    // A framework copy saved its own options: the other three episodes follow.
    static void SaveUniversalOptions(const Qv_Episode01::OptionsData& record);
    static void SaveUniversalOptions(const Qv_Episode02::OptionsData& record);
    static void SaveUniversalOptions(const Qv_Episode03::OptionsData& record);
    static void SaveUniversalOptions(const Qv_Episode04::OptionsData& record);

    // The framework record of an episode (1 to 4) made from universal options, and back.
    static adventure::FrameworkOptionsValues ToFrameworkOptions(const UniversalOptions& options, int episode);
    static UniversalOptions FromFrameworkOptions(int language, float sfxVolume, float musicVolume,
                                                 float speechVolume, int episode);

    static inline engine::ClassState<engine::EventList<>> OnUniversalOptionsSaved;

private:
    static std::shared_ptr<UniversalOptions> LoadFromEpisode4();

    static inline engine::ClassState<std::shared_ptr<UniversalOptions>> _currentUniversalOptions;
};
