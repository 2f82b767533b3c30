#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// The localization runtime, kept across scene loads: the current universal language, the text of a key
// in it, the save-label translation and the language-changed event.
class LocalizationRuntimeManager : public engine::Component {
public:
    static constexpr std::string_view ForcedObjectName = "LocalizationRuntimeManager_FORCED";
    // The universal languages: 0 English, 1 French, 2 German, 3 Italian, 4 Russian, 5 Spanish.
    static constexpr int UniversalLanguageCount = 6;

    // (old language index, new language index), raised after the new language's table is loaded.
    Brindlemark::SafeEvent<int, int> OnLanguageChanged;
    std::int32_t CurrentLanugageIndex = -1;
    int LanguageCount = 0;

    // The launcher's settings screen's selected language, while that screen exists.
    static inline std::function<std::optional<int>()> LauncherLanguageIndexHook;

    // The runtime found among the loaded objects, else a new "LocalizationRuntimeManager_FORCED"; its
    // language tables are initialised.
    static LocalizationRuntimeManager& Instance();
    static bool HasRawInstance();

    // The key's text in the current language; an invalid current index or a missing key log an error
    // (attached to source) and give the key itself.
    std::string GetCurrentLanguageValueForKey(std::string_view key, const engine::Object* source);
    // Reads the active language again and switches to it when it differs.
    void ExplicitOnChangeLanguage();
    // "Autosave..." and "Save..." labels get their leading word in the current language.
    std::string TranslateSaveLabel(std::string_view label, const engine::Object* source);

    bool IsInitialized() const { return _isInitialized; }

private:
    void InitializeLoad();
    void LoadLanguage();
    void SetLanguage(int index);
    static int GetActiveLanguageFromFramework();

    static inline engine::Ref<LocalizationRuntimeManager> _instance;

    bool _isInitialized = false;
    // One table a language, key to text; filled by the language's text files.
    std::vector<std::map<std::string, std::string, std::less<>>> _languageTables;
};
