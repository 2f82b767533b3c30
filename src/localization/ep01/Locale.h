#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SafeEvent.h"
#include "core/TextForm.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "localization/ep01/LanguageData.h"

namespace VTL_Episode01 {

// Episode 1's own texts: six string tables read from text resources when the locale is created, the
// language following the episode-1 framework's language number, and a language event of its own. A scene
// singleton: each episode-1 scene has its own.
class Locale : public engine::Component {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::vector<Table> Values;
    std::string Location = "locale";
    std::string FileListLocationWOExt = "locale/files";
    int CurrentLanguageIndex = 0;
    std::vector<LanguageData> LanguageDataList{
        {"language.english", "en", 0}, {"language.spanish", "sp", 1}, {"language.italian", "it", 2},
        {"language.french", "fr", 3},  {"language.german", "ge", 4},  {"language.russian", "ru", 5},
    };
    std::map<std::string, LanguageData, std::less<>> LanguageDataDictionary;
    // Raised with the new language.
    Brindlemark::SafeEvent<LanguageData> OnLanguageChanged;

    // The locale found in the loaded scenes, else a new "Locale FORCED" (reported as an error).
    static Locale& Instance();
    // The locale, without making one.
    static Locale* RawInstance() { return _instance.Get(); }

    // The key's text (keys are compared lower-cased) in the current language, formatted with the
    // arguments when there are any; a missing key gives the lower-cased key, reported unless it is a
    // number.
    static std::string Get(std::string_view key);
    template <typename... Args>
    static std::string Get(std::string_view key, const Args&... args) {
        const std::vector<std::string> texts{TextForm::Of(args)...};
        return Get(key, std::span<const std::string>(texts), true);
    }

    bool ContainsKey(std::string_view key);
    bool ContainsKey(std::string_view key, int languageIndex) const;
    // The current language's text of a key that is there (an empty text otherwise).
    std::string GetValue(std::string_view key) const;

    void SetLanguage(int index);
    void SetLanguage(std::string_view key);
    void InvokeEventWithCurrentLanguage();
    const LanguageData& GetLanguageAtIndex(int index) const;
    const LanguageData& GetCurrentLanguage() const { return GetLanguageAtIndex(CurrentLanguageIndex); }
    int GetLanguageCount() const { return static_cast<int>(LanguageDataList.size()); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string Get(std::string_view key, std::span<const std::string> args, bool format);
    void LoadAllLanguages();
    void ReadTable(const std::string& path, Table& table);
    void OnFrameworkLanguageNumberChanged(int oldNumber, int newNumber);

    static inline engine::ClassState<engine::Ref<Locale>> _instance;

    bool _followsFramework = false;
};

}  // namespace VTL_Episode01
