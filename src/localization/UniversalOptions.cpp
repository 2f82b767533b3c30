/*
 * Converts options between the universal record and the episodes' framework records, and keeps one
 * shared current record. Loading reads episode 4's stored entry alone, while saving writes the
 * entries of the flagged episodes and then publishes the record. Both directions go through one
 * pair of conversion functions, so language numbering is decided in a single place.
 */
#include "localization/UniversalOptions.h"

#include "adventure/Episodes.h"
#include "core/TextForm.h"
#include "engine/Log.h"
#include "framework_integration/FrameworkOptionsStore.h"
#include "save/SaveLoadUtility.h"

namespace {

// Episode 1's framework numbers its languages 0 English, 1 Spanish, 2 Italian, 3 French, 4 German,
// 5 Russian; episodes 2 to 4 number them universal + 1, with 0 read as English.
constexpr int kEpisode1FromUniversal[] = {0, 3, 4, 2, 5, 1};
// The inverse of the table above, so the two must change together: universal 1 (French) becomes 3
// there, and entry 3 here gives 1 back.
constexpr int kUniversalFromEpisode1[] = {0, 5, 3, 1, 2, 4};

std::string Describe(const UniversalOptions& options) {
    return "Language=" + TextForm::Of(options.Language) + " speechV=" + TextForm::Of(options.SpeechVolume) +
           " musicV=" + TextForm::Of(options.MusicVolume);
}

// The key of an episode's options entry: episode 1's own key, the others' profile 0.
template <int Episode>
std::string OptionsKey() {
    return adventure::FrameworkOptions<adventure::Ep<Episode>>::GetPrefKeyName(0);
}

// The template argument picks the key, the numbering and the text format together, so a record
// made for one episode cannot land in another's entry. The entry is replaced as a whole, which
// sets its subtitles to on.
template <int Episode>
void WriteInto(const UniversalOptions& options) {
    const adventure::FrameworkOptionsValues record = UniversalOptions::ToFrameworkOptions(options, Episode);
    SaveLoadUtility::SetString(OptionsKey<Episode>(), FrameworkOptionsStore<Episode>::ToText(record));
}

// Copies the numbers into a new object, so later changes to the framework's record do not reach
// the shared options.
template <class Record>
std::shared_ptr<UniversalOptions> FromRecord(const Record& record) {
    return std::make_shared<UniversalOptions>(record);
}

}  // namespace

UniversalOptions::UniversalOptions(std::int32_t language, float sfxVolume, float musicVolume,
                                   float speechVolume)
    : Language(language), SFXVolume(sfxVolume), MusicVolume(musicVolume), SpeechVolume(speechVolume) {}

UniversalOptions::UniversalOptions(const Qv_Episode01::OptionsData& record)
    : UniversalOptions(FromFrameworkOptions(record.language, record.sfxVolume, record.musicVolume,
                                            record.speechVolume, 1)) {}

// Episode 1's record takes no profile ID, unlike those of the other episodes.
UniversalOptions::operator Qv_Episode01::OptionsData() const {
    const adventure::FrameworkOptionsValues values = ToFrameworkOptions(*this, 1);
    return Qv_Episode01::OptionsData(values.language, values.showSubtitles, values.sfxVolume,
                                     values.musicVolume, values.speechVolume);
}

std::shared_ptr<UniversalOptions> UniversalOptions::CurrentUniversalOptions() {
    PreloadUniversalOptions(false);
    return _currentUniversalOptions;
}

void UniversalOptions::PreloadUniversalOptions(bool forceLoad) {
    if (_currentUniversalOptions != nullptr && !forceLoad) {
        return;
    }
    // Replaces the pointer, not the object behind it: after a forced load, holders of the earlier
    // record keep its old values.
    _currentUniversalOptions = LoadFromEpisode4();
}

adventure::FrameworkOptionsValues UniversalOptions::ToFrameworkOptions(const UniversalOptions& options,
                                                                       int episode) {
    adventure::FrameworkOptionsValues record;
    record.showSubtitles = true;
    record.sfxVolume = options.SFXVolume;
    record.musicVolume = options.MusicVolume;
    record.speechVolume = options.SpeechVolume;
    if (episode == 1) {
        // An index outside 0 to 5 becomes 0 (English), which also keeps the table access in range.
        record.language =
            options.Language >= 0 && options.Language < 6 ? kEpisode1FromUniversal[options.Language] : 0;
    } else {
        // Universal 5 (Spanish) is stored as 6, and -1 as 0, which reads back as English.
        record.language = options.Language + 1;
        record.ID = 0;
        record.label = "Profile 1";
    }
    return record;
}

UniversalOptions UniversalOptions::FromFrameworkOptions(int language, float sfxVolume, float musicVolume,
                                                        float speechVolume, int episode) {
    int universal = 0;
    if (episode == 1) {
        universal = language >= 0 && language < 6 ? kUniversalFromEpisode1[language] : 0;
    } else {
        // Both 0 and 1 read as universal 0, so a stored 0 is written back as 1.
        universal = language >= 1 ? language - 1 : 0;
    }
    return UniversalOptions(universal, sfxVolume, musicVolume, speechVolume);
}

std::shared_ptr<UniversalOptions> UniversalOptions::LoadFromEpisode4() {
    using Options4 = adventure::FrameworkOptions<adventure::Ep<4>>;
    // The defaults stand unless a non-empty entry parses, so a missing, empty or unparsable entry
    // still gives a usable record.
    adventure::FrameworkOptionsValues record = Options4::DefaultRecord(0);
    const std::string key = OptionsKey<4>();
    if (SaveLoadUtility::HasKey(key)) {
        const std::string text = SaveLoadUtility::GetString(key, std::string()).value_or(std::string());
        if (!text.empty()) {
            if (auto stored = FrameworkOptionsStore<4>::FromText(text)) {
                record = *stored;
            }
        }
    }
    // The 4 selects the shifted numbering: a stored language 3 becomes universal 2 (German).
    auto loaded = std::make_shared<UniversalOptions>(
        FromFrameworkOptions(record.language, record.sfxVolume, record.musicVolume, record.speechVolume, 4));
    engine::Log::Info("Universal Options Loaded.");
    engine::Log::Error("UniversalOptions :- LoadUniversalOptions() " + Describe(*loaded));
    return loaded;
}

// The record must not be null, as it is dereferenced before anything is written. The object is
// kept, not copied, so a caller that changes it afterwards changes the current options without a
// save.
void UniversalOptions::SaveUniversalOptions(const std::shared_ptr<UniversalOptions>& universalOptions,
                                            bool overwriteEp01Data, bool overwriteEp02Data,
                                            bool overwriteEp03Data, bool overwriteEp04Data) {
    engine::Log::Error("UniversalOptions :- SaveUniversalOptions() " + Describe(*universalOptions));
    if (overwriteEp01Data) {
        WriteInto<1>(*universalOptions);
    }
    if (overwriteEp02Data) {
        WriteInto<2>(*universalOptions);
    }
    if (overwriteEp03Data) {
        WriteInto<3>(*universalOptions);
    }
    if (overwriteEp04Data) {
        WriteInto<4>(*universalOptions);
    }
    // Set before the event, so a listener that asks for the current options gets the ones just
    // saved.
    _currentUniversalOptions = universalOptions;
    OnUniversalOptionsSaved.Invoke();
    engine::Log::Info("Universal Options Saved :- Calling Force Save");
    // Comes after the event, so values that listeners put into the key store while it runs are
    // there when the save is forced.
    SaveLoadUtility::ForceSave();
}

// Episode 1's own entry is left out, since writing it from the universal record would switch its
// subtitles on; the overloads below leave out their own episode in the same way.
void UniversalOptions::SaveUniversalOptions(const Qv_Episode01::OptionsData& record) {
    SaveUniversalOptions(FromRecord(record), false, true, true, true);
}

void UniversalOptions::SaveUniversalOptions(const Qv_Episode02::OptionsData& record) {
    SaveUniversalOptions(FromRecord(record), true, false, true, true);
}

void UniversalOptions::SaveUniversalOptions(const Qv_Episode03::OptionsData& record) {
    SaveUniversalOptions(FromRecord(record), true, true, false, true);
}

void UniversalOptions::SaveUniversalOptions(const Qv_Episode04::OptionsData& record) {
    SaveUniversalOptions(FromRecord(record), true, true, true, false);
}
