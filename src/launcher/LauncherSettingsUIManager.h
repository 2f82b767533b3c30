#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SafeEvent.h"
#include "engine/AudioMixer.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The launcher's settings screen: the options shared by all four episodes (language and the speech,
// music and effects volumes), the launcher's music on its mixer, and a frame-rate entry that only cycles.
// The values are written into every episode's options when the settings are applied.
class LauncherSettingsUIManager : public engine::Component {
public:
    static constexpr const char* FPSLimitKey = "FPSLimit";
    static constexpr const char* RootObjectName = "LauncherSettingsUIRoot";
    static constexpr int StartingFPSLimitIndex = 2;

    engine::Ref<engine::Slider> SpeechVolumeSlider;
    engine::Ref<engine::Slider> MusicVolumeSlider;
    engine::Ref<engine::Slider> SFXVolumeSlider;
    engine::Ref<engine::Text> LanguageText;
    engine::Ref<engine::Text> FPSLimitCycleText;
    std::shared_ptr<engine::AudioMixer> Ep03AudioMixer;
    float AmplificationFactor = 80.0f;
    // Shown as they are, in every language; "Pусский" begins with the Latin capital P.
    std::vector<std::string> Languages{"English", "Français", "Deutsch", "Italiano", "Pусский", "Español"};
    float _speechVolume = 0.0f;
    float _musicVolume = 0.0f;
    float _SFXVolume = 0.0f;
    int _languageIndex = 0;
    int _FPSLimitIndex = 0;
    std::vector<std::string> _FPSLimitOptions{"No limit", "30 FPS", "60 FPS", "vSync 1", "vSync 2"};

    // Raised with the new language index; no listener in the system's code.
    static inline engine::ClassState<Brindlemark::SafeEvent<int>> OnLanguageChange;

    // The stored screen, else the active one among the loaded objects, else the one below the object
    // named "LauncherSettingsUIRoot" (inactive ones included), else nothing; never creates one.
    static LauncherSettingsUIManager* Instance();

    float SpeechVolume() const { return _speechVolume; }
    void SetSpeechVolume(float value) { _speechVolume = value; }
    float MusicVolume() const { return _musicVolume; }
    // Also drives the launcher's music on the mixer.
    void SetMusicVolume(float value);
    float SFXVolume() const { return _SFXVolume; }
    void SetSFXVolume(float value) { _SFXVolume = value; }
    int GetLanguageIndex() const { return _languageIndex; }

    void LoadUniversalOptions();
    void CycleLanguage();
    void CycleFPSLimit();
    void ApplySettings();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(int oldIndex, int newIndex);
    void ShowLanguage();
    void ShowFPSLimit();
    void SetMixer(const char* parameter, float decibels);

    static inline engine::Ref<LauncherSettingsUIManager> _instance;
};
