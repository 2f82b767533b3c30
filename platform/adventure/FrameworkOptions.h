#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adventure/FrameworkEventManager.h"
#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkOptionsValues.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/FrameworkSpeechManager.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"

namespace adventure {

// The copy's options and profiles, stored as texts in the key store under the keys the copy
// forms: episode 1 one record under "Options", episodes 2 to 4 one record per profile and the
// active profile id under "Qv_ActiveProfile".
template <class E>
class FrameworkOptions : public engine::Component {
public:
    static constexpr std::string_view kEpisodeOneKey = "Options";
    static constexpr std::string_view kActiveProfileKey = "Qv_ActiveProfile";
    static constexpr std::string_view kOptionsExistKey = "DoesOptionsDataExist";

    // Episode 1's key (its options component's ppKey).
    std::string ppKey = std::string(kEpisodeOneKey);
    std::optional<FrameworkOptionsValues> optionsData;

    // Episode 1: the language number of the whole copy.
    static int GetLanguageNumber() { return languageNumber_; }
    static void SetLanguageNumber(int number) {
        if (number == languageNumber_) {
            return;
        }
        const int old = languageNumber_;
        languageNumber_ = number;
        FrameworkSeams<E>::Get().languageNumberChanged(old, number);
    }

    // The copy's current language: episode 1's language number, else the current record's.
    static int GetLanguage() {
        if constexpr (!E::hasProfiles) {
            return languageNumber_;
        } else {
            const auto* options = engine::Object::FindObjectOfType<FrameworkOptions>();
            return options != nullptr && options->optionsData ? options->optionsData->language : 0;
        }
    }

    // The player's choice of language: the number is stored in the copy's options and saved, and the
    // change is announced (episode 1 through its language number).
    static void SetLanguage(int language) {
        auto* options = engine::Object::FindObjectOfType<FrameworkOptions>();
        if constexpr (!E::hasProfiles) {
            SetLanguageNumber(language);
            if (options != nullptr) {
                if (!options->optionsData) {
                    options->optionsData = FrameworkOptionsValues{};
                }
                options->optionsData->language = language;
                options->SavePrefs();
            }
        } else {
            if (options == nullptr) {
                return;
            }
            if (!options->optionsData) {
                options->optionsData = DefaultRecord(GetActiveProfileID());
            }
            options->optionsData->language = language;
            options->SavePrefs();
            FrameworkEventManager<E>::OnChangeLanguage().Invoke(language);
        }
    }
    // The options menu's language arrows step through the speech manager's languages and wrap at both
    // ends, so that no number outside the list is ever stored.
    void NextLanguage() { StepLanguage(1); }
    void PreviousLanguage() { StepLanguage(-1); }
    static int LanguageCount() {
        const auto* references = FrameworkHelpers<E>::GetReferences();
        const auto* speech = references != nullptr ? references->speechManager.get() : nullptr;
        return speech != nullptr && !speech->languages.empty() ? static_cast<int>(speech->languages.size())
                                                               : 1;
    }

    static std::string GetPrefKeyName(int id) {
        if constexpr (!E::hasProfiles) {
            (void)id;
            return std::string(kEpisodeOneKey);
        } else {
            std::string name = "Profile";
            if (const auto* settings = Settings(); settings != nullptr && !settings->saveFileName.empty()) {
                name = settings->saveFileName;
                for (char& c : name) {
                    if (c == ' ') {
                        c = '_';
                    }
                }
            }
            return "Qv_" + name + "_" + engine::FormatInt(id);
        }
    }

    static int GetActiveProfileID() {
        const auto* settings = Settings();
        if (!E::hasProfiles || settings == nullptr || !settings->useProfiles) {
            return 0;
        }
        return FrameworkSeams<E>::Get().getInt(kActiveProfileKey);
    }
    static void SetActiveProfileID(int id) { FrameworkSeams<E>::Get().setInt(kActiveProfileKey, id); }
    static bool DoesProfileExist(int id) { return FrameworkSeams<E>::Get().hasKey(GetPrefKeyName(id)); }

    // A new record of the settings' default options for a profile.
    static FrameworkOptionsValues DefaultRecord(int id) {
        FrameworkOptionsValues values;
        if (const auto* settings = Settings()) {
            values.language = settings->defaultLanguage;
            values.showSubtitles = settings->defaultShowSubtitles;
            values.sfxVolume = settings->defaultSfxVolume;
            values.musicVolume = settings->defaultMusicVolume;
            values.speechVolume = settings->defaultSpeechVolume;
        }
        values.ID = id;
        values.label = "Profile " + engine::FormatInt(id + 1);
        return values;
    }

    void LoadPrefs() {
        auto& seams = FrameworkSeams<E>::Get();
        if constexpr (!E::hasProfiles) {
            if (!seams.hasKey(ppKey)) {
                return;
            }
            const std::string text = seams.getString(ppKey);
            if (text.find("<?xml") != std::string::npos) {
                seams.deleteKey(kEpisodeOneKey);
                return;
            }
            optionsData = seams.optionsFromText(text);
            if (optionsData) {
                SetLanguageNumber(optionsData->language);
            }
        } else {
            optionsData = LoadPrefsFromID(GetActiveProfileID(), false, true);
        }
    }

    // Episodes 2 to 4: the reload of the active profile's record is a class-level operation; it
    // stores a default record when none is stored, and the options component, when present, takes
    // the record.
    static void ReloadPrefs() requires(E::hasProfiles) {
        FrameworkOptionsValues record = LoadPrefsFromID(GetActiveProfileID(), false, true);
        if (auto* options = engine::Object::FindObjectOfType<FrameworkOptions>()) {
            options->optionsData = std::move(record);
        }
    }

    static FrameworkOptionsValues LoadPrefsFromID(int id, bool showLog, bool doSave) {
        auto& seams = FrameworkSeams<E>::Get();
        const std::string key = GetPrefKeyName(id);
        if (seams.hasKey(key)) {
            const std::string text = seams.getString(key);
            if (!text.empty()) {
                if (auto record = seams.optionsFromText(text)) {
                    if (showLog) {
                        engine::Log::Info("SaveLoadUtility Key '" + key + "' loaded");
                    }
                    if constexpr (E::marksOptionsExist) {
                        seams.setInt(kOptionsExistKey, 1);
                    }
                    return *record;
                }
            }
        }
        auto record = DefaultRecord(id);
        if (doSave) {
            SavePrefsToID(id, record, showLog);
        }
        if constexpr (E::marksOptionsExist) {
            seams.setInt(kOptionsExistKey, 0);
        }
        return record;
    }

    void SavePrefs() {
        auto& seams = FrameworkSeams<E>::Get();
        if constexpr (!E::hasProfiles) {
            if (!optionsData) {
                optionsData = FrameworkOptionsValues{};
                optionsData->language = languageNumber_;
            }
            seams.setString(ppKey, seams.optionsToText(*optionsData));
            seams.optionsSaved(*optionsData);
        } else {
            if (!optionsData) {
                optionsData = DefaultRecord(GetActiveProfileID());
            }
            SavePrefsToID(GetActiveProfileID(), *optionsData, false);
        }
    }

    static void SavePrefsToID(int id, const FrameworkOptionsValues& record, bool showLog) {
        auto& seams = FrameworkSeams<E>::Get();
        const std::string key = GetPrefKeyName(id);
        seams.setString(key, seams.optionsToText(record));
        if (showLog) {
            engine::Log::Info("SaveLoadUtility Key '" + key + "' saved");
        }
        seams.optionsSaved(record);
    }

    static void DeleteProfilePrefs(int id) {
        const std::string key = GetPrefKeyName(id);
        engine::Log::Info("SaveLoadUtility Key '" + key + "' deleted");
        FrameworkSeams<E>::Get().deleteKey(key);
    }

protected:
    void Awake() override { LoadPrefs(); }

private:
    static void StepLanguage(int step) {
        const int count = LanguageCount();
        const int current = GetLanguage();
        // A stored number outside the list starts from the nearest end.
        const int from = current < 0 ? 0 : (current >= count ? count - 1 : current);
        SetLanguage(((from + step) % count + count) % count);
    }

    static const FrameworkSettingsManager<E>* Settings() {
        const auto* references = FrameworkHelpers<E>::GetReferences();
        return references != nullptr ? references->settingsManager.get() : nullptr;
    }

    static inline engine::ClassState<int> languageNumber_;
};

}  // namespace adventure
