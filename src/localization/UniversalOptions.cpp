#include "localization/UniversalOptions.h"

#include "core/TextForm.h"
#include "engine/Log.h"

namespace {

// Episode 4's framework options of profile 0 when none is stored: its framework's defaults.
constexpr std::int32_t kEpisode4DefaultLanguage = 0;
constexpr float kEpisode4DefaultSfxVolume = 0.9f;
constexpr float kEpisode4DefaultMusicVolume = 0.6f;
constexpr float kEpisode4DefaultSpeechVolume = 1.0f;

// Episodes 2 to 4 number their languages universal + 1, with 0 read as English.
std::int32_t UniversalLanguageOfEpisode2To4(std::int32_t frameworkLanguage) {
    return frameworkLanguage >= 1 ? frameworkLanguage - 1 : 0;
}

std::string Describe(const UniversalOptions& options) {
    return "Language=" + TextForm::Of(options.Language) + " speechV=" + TextForm::Of(options.SpeechVolume) +
           " musicV=" + TextForm::Of(options.MusicVolume);
}

}  // namespace

UniversalOptions::UniversalOptions(std::int32_t language, float sfxVolume, float musicVolume,
                                   float speechVolume)
    : Language(language), SFXVolume(sfxVolume), MusicVolume(musicVolume), SpeechVolume(speechVolume) {}

std::shared_ptr<UniversalOptions> UniversalOptions::CurrentUniversalOptions() {
    PreloadUniversalOptions(false);
    return _currentUniversalOptions;
}

void UniversalOptions::PreloadUniversalOptions(bool forceLoad) {
    if (_currentUniversalOptions != nullptr && !forceLoad) {
        return;
    }
    _currentUniversalOptions = LoadFromEpisode4();
}

std::shared_ptr<UniversalOptions> UniversalOptions::LoadFromEpisode4() {
    auto loaded = std::make_shared<UniversalOptions>(UniversalLanguageOfEpisode2To4(kEpisode4DefaultLanguage),
                                                     kEpisode4DefaultSfxVolume, kEpisode4DefaultMusicVolume,
                                                     kEpisode4DefaultSpeechVolume);
    engine::Log::Info("Universal Options Loaded.");
    engine::Log::Error("UniversalOptions :- LoadUniversalOptions() " + Describe(*loaded));
    return loaded;
}

void UniversalOptions::SaveUniversalOptions(const std::shared_ptr<UniversalOptions>& universalOptions, bool,
                                            bool, bool, bool) {
    engine::Log::Error("UniversalOptions :- SaveUniversalOptions() " + Describe(*universalOptions));
    _currentUniversalOptions = universalOptions;
    OnUniversalOptionsSaved.Invoke();
    engine::Log::Info("Universal Options Saved :- Calling Force Save");
}
