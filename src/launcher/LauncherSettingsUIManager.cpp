/*
 * Keeps a working copy of the shared options while the settings screen edits them.
 * LoadUniversalOptions fills the fields, the setters and CycleLanguage change them, and
 * ApplySettings alone writes them back. Music volume also goes to the mixer at once, and a
 * language change is announced at once, before anything is saved. The frame-rate entry is
 * separate: its index is not part of what is stored.
 */
#include "launcher/LauncherSettingsUIManager.h"

#include <memory>

#include "core/SafeEventListener.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "launcher/LauncherSelectables.h"
#include "localization/LocalizationRuntimeManager.h"
#include "localization/UniversalOptions.h"

namespace {

using LanguageListener = Brindlemark::SafeEventListener<int, int>;

}  // namespace

// A screen found by searching is not remembered, so the search repeats on each call until Awake
// has set _instance.
LauncherSettingsUIManager* LauncherSettingsUIManager::Instance() {
    if (LauncherSettingsUIManager* stored = _instance.Get()) {
        return stored;
    }
    if (auto* active = engine::Object::FindObjectOfType<LauncherSettingsUIManager>()) {
        return active;
    }
    if (engine::GameObject* root = engine::GameObject::Find(RootObjectName)) {
        return root->GetComponentInChildren<LauncherSettingsUIManager>(true);
    }
    return nullptr;
}

void LauncherSettingsUIManager::Awake() {
    _instance = this;
    // Loading has to come before ApplySettings below, which saves the fields as they are; the
    // other way round, the initial zeros would overwrite the stored volumes.
    LoadUniversalOptions();
    LocalizationRuntimeManager::Instance().OnLanguageChanged.AddListener(
        LanguageListener::Bind<&LauncherSettingsUIManager::OnLanguageChanged>(this));
    _FPSLimitIndex = StartingFPSLimitIndex;
    ShowFPSLimit();
    LauncherSelectables::RecheckBelow(*GetGameObject());
    ApplySettings();
}

void LauncherSettingsUIManager::OnDestroy() {
    if (LocalizationRuntimeManager::HasRawInstance()) {
        // The binding names the same method and object as in Awake, which is how the listener to
        // remove is identified.
        LocalizationRuntimeManager::Instance().OnLanguageChanged.RemoveListener(
            LanguageListener::Bind<&LauncherSettingsUIManager::OnLanguageChanged>(this));
    }
}

void LauncherSettingsUIManager::SetMusicVolume(float value) {
    _musicVolume = value;
    // Maps the slider range 0 to 1 onto decibels in a straight line. With a factor of 80, 1 gives
    // 0 dB, 0.5 gives -40 dB and 0 gives -80 dB.
    SetMixer("musicVolume", AmplificationFactor * value - AmplificationFactor);
}

void LauncherSettingsUIManager::LoadUniversalOptions() {
    const std::shared_ptr<UniversalOptions> options = UniversalOptions::CurrentUniversalOptions();
    _speechVolume = options->SpeechVolume;
    // Goes through the setter, unlike the other two volumes, so that the mixer follows the stored
    // value.
    SetMusicVolume(options->MusicVolume);
    _SFXVolume = options->SFXVolume;
    _languageIndex = options->Language;
    // With six languages, 0 to 5 are accepted, while -1 or 6 falls back to 0. The later indexing
    // of Languages relies on this.
    if (_languageIndex < 0 || _languageIndex >= static_cast<int>(Languages.size())) {
        engine::Log::Error("LauncherSettingsUIManager :- stored language index " +
                           engine::FormatInt(_languageIndex) + " is out of range, using 0");
        _languageIndex = 0;
    }
    for (const auto& [slider, value] :
         {std::pair{SpeechVolumeSlider, _speechVolume}, std::pair{MusicVolumeSlider, _musicVolume},
          std::pair{SFXVolumeSlider, _SFXVolume}}) {
        if (engine::Slider* s = slider.Get()) {
            s->SetValue(value);
        }
    }
    ShowLanguage();
    OnLanguageChange.Invoke(_languageIndex);
    LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
    SetMixer("masterVolume", 0.0f);
}

void LauncherSettingsUIManager::CycleLanguage() {
    if (Languages.empty()) {
        return;
    }
    // Wraps at the end: with six languages, 5 is followed by 0. The empty list is excluded above
    // because the remainder by zero is undefined.
    _languageIndex = (_languageIndex + 1) % static_cast<int>(Languages.size());
    ShowLanguage();
    OnLanguageChange.Invoke(_languageIndex);
    LocalizationRuntimeManager::Instance().ExplicitOnChangeLanguage();
}

void LauncherSettingsUIManager::CycleFPSLimit() {
    _FPSLimitIndex = (_FPSLimitIndex + 1) % static_cast<int>(_FPSLimitOptions.size());
    ShowFPSLimit();
}

void LauncherSettingsUIManager::ApplySettings() {
    // The constructor takes language, effects, music and speech in this order. The volumes are all
    // floats, so swapping two would compile and store them under the wrong names.
    UniversalOptions::SaveUniversalOptions(
        std::make_shared<UniversalOptions>(_languageIndex, _SFXVolume, _musicVolume, _speechVolume), true,
        true, true, true);
}

void LauncherSettingsUIManager::OnLanguageChanged(int, int) {
    // The frame-rate text is translated and must be redrawn, whereas the language names read the
    // same in every language.
    ShowFPSLimit();
}

void LauncherSettingsUIManager::ShowLanguage() {
    // The bound also covers an empty Languages list, where index 0 is already out of range.
    if (engine::Text* text = LanguageText.Get();
        text != nullptr && _languageIndex < static_cast<int>(Languages.size())) {
        text->SetText(Languages[static_cast<std::size_t>(_languageIndex)]);
    }
}

void LauncherSettingsUIManager::ShowFPSLimit() {
    if (engine::Text* text = FPSLimitCycleText.Get()) {
        // The option text itself serves as the localization key.
        text->SetText(LocalizationRuntimeManager::Instance().GetCurrentLanguageValueForKey(
            _FPSLimitOptions[static_cast<std::size_t>(_FPSLimitIndex)], this));
    }
}

void LauncherSettingsUIManager::SetMixer(const char* parameter, float decibels) {
    if (engine::AudioMixer* mixer = Ep03AudioMixer.get()) {
        mixer->SetFloat(parameter, decibels);
    }
}
