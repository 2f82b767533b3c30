#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SafeEvent.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "localization/LocalizationDataManager.h"

// The localization runtime, kept across scene loads: one key/value table per language of the data asset,
// each read when its language first becomes current; the current language, re-read from the active
// episode's framework, the launcher's settings screen or the universal options whenever a language event
// arrives; text and sprite lookups; the save-label translation; the language-changed event.
class LocalizationRuntimeManager : public engine::Component {
public:
    static constexpr std::string_view ForcedObjectName = "LocalizationRuntimeManager_FORCED";

    // (old language index, new language index), raised after the new language's table is loaded.
    Brindlemark::SafeEvent<int, int> OnLanguageChanged;
    std::vector<LocalizationDataManager::LanguageTable> Data;
    std::vector<bool> IsDataLoadedList;
    int LanguageCount = 0;
    std::int32_t CurrentLanugageIndex = -1;

    // The launcher's settings screen's selected language, while that screen exists.
    static inline engine::ClassState<std::function<std::optional<int>()>> LauncherLanguageIndexHook;

    // The runtime (the one found among the loaded objects, else a new "LocalizationRuntimeManager_FORCED"),
    // initialised.
    static LocalizationRuntimeManager& Instance();
    // Whether the runtime exists; never creates it.
    static bool HasRawInstance();

    // The key's text in the current language; an invalid current index or a missing key log an error
    // (attached to source) and give the key itself.
    std::string GetCurrentLanguageValueForKey(std::string_view key, const engine::Object* source);
    // The same, with the parameters formatted into the text's placeholders ({0} the first); the key given
    // back on failure is not formatted.
    std::string GetCurrentLanguageValueForKey(std::string_view key, const engine::Object* source,
                                              const std::vector<std::string>& parameters);
    // The current language's sprite of the key (a sprite name); the asset's default sprite when the current
    // language is invalid.
    std::string GetCurrentLanguageSpriteForKey(std::string_view key);
    std::string GetCurrentLanguageID();
    std::string GetNativeLanguageNameForIndex(int index);
    // "Autosave..." and "Save..." labels get their leading word in the current language.
    std::string TranslateSaveLabel(std::string_view label, const engine::Object* source);
    // Reads the active language again and switches to it when it differs.
    void ExplicitOnChangeLanguage();

    bool IsInitialized() const { return _didInitialize; }
    // The language the runtime would apply now: the active episode's framework language, else the
    // launcher's settings screen's, else the universal options'.
    static int GetActiveLanguageFromFramework();

protected:
    void Awake() override;

private:
    void InitializeLoad();
    void LoadLanguage();
    void SetLanguage(int index);
    void LoadEntireLanguageData(int index);
    void OnFrameworkChangeLanguage(int language);
    // The framework copies' language events reach the runtime of the moment.
    static void OnEpisode1LanguageNumberChanged(int oldNumber, int newNumber);
    // Whether the current language is a language of the asset; logs the invalid-index error otherwise.
    bool HasValidCurrentLanguage(const engine::Object* source, bool withSourceNote);
    const std::string* FindValue(std::string_view key, const engine::Object* source);

    static inline engine::ClassState<engine::Ref<LocalizationRuntimeManager>> _instance;

    bool _didInitialize = false;
};
