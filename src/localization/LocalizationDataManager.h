#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/ClassState.h"
#include "engine/DataAsset.h"
#include "localization/LocalizationSpriteData.h"

// The localization data asset, loaded by its name on first use and kept: the languages in the universal
// order, the per-episode rows that turn a framework language number into a language index, the localized
// sprites, and the reading of a language's text files into its key/value table.
class LocalizationDataManager : public engine::DataAsset {
public:
    using LanguageTable = std::map<std::string, std::string, std::less<>>;

    struct LanguageData {
        // The id the sprite tables name the language by.
        std::string LanguageID;
        // The resources folder of the language's text files.
        std::string RootFolderLocation;
        std::string SteamLanguageID;
        std::string NativeLanguageName;
        engine::SystemLanguage SystemLanguage = engine::SystemLanguage::English;
    };

    struct EpisodeLanguageIndexSwizzleData {
        int EpisodeMode = 0;
        // Entry n is the language index of framework language number n.
        std::vector<int> SwizzleInts;
    };

    static constexpr std::string_view ResourcePath = "LocalizationDataManager";

    std::vector<LanguageData> LanguageDataList;
    std::vector<EpisodeLanguageIndexSwizzleData> EpisodeLanguageIndexSwizzleDataList;
    std::vector<std::shared_ptr<LocalizationSpriteData>> LanguageSpriteData;
    std::string DefaultLocalizationSprite;
    // The first entry is the one a line must contain and the one the reports name.
    std::vector<std::string> ContentDelimiter{";;"};
    char16_t CommentCharacter = u'#';
    std::string NewlineToken = "_newline_";
    bool LogDuplicateKeys = true;
    bool LogInvalidDelimiterLine = true;
    bool LogInvalidNoDelimiterLine = true;
    // Master switch of the three line reports.
    bool DoLogToConsole = true;
    // A fixed language is forced on every options load.
    bool UseOverrideForcedLanguage = false;
    // The universal language index forced then.
    std::int32_t OverrideForcedLanguageIndex = 1;

    // Rebuilt from the lists above.
    int LanguageCount = 0;
    std::map<std::string, int, std::less<>> LanguageIDToDataIndex;
    std::map<std::string, int, std::less<>> LanguageSpriteDataKeyToIndex;

    // Nothing, with the warning "Instance is null", while the asset is missing (looked for again on the
    // next call).
    static LocalizationDataManager* Instance();
    static void RegisterType();

    void ReloadData();
    void Initialize() { ReloadData(); }

    // Every text file of the language's folder, in the order the resources list them: bad lines are
    // reported and skipped, the first value of a repeated key wins.
    LanguageTable LoadLanguage(int languageIndex);
    // One file's text into the table, reporting its bad lines under the file's name.
    void ParseLanguageText(std::string_view fileName, std::string_view text, LanguageTable& table) const;

    // Out-of-range indices and unknown ids give entry 0 (or index 0) with an error; an asset without
    // languages gives an empty entry.
    const LanguageData& GetLanguageDataForIndex(int index) const;
    const LanguageData& GetLanguageDataForID(std::string_view id) const;
    int GetIndexForLanguageID(std::string_view id) const;
    int GetIndexForSteamLanguageID(std::string_view id) const;
    int GetIndexForSystemLanguage(engine::SystemLanguage systemLanguage) const;
    // A console language code ("en-gb", "fr-ca", ...), compared lower-cased.
    static engine::SystemLanguage GetSwitchSystemLanguage(std::string_view code);
    // The episode row's entry for a framework language number; the number itself when no row fits.
    int GetSwizzledLanguageIndex(int episodeMode, int languageIndex) const;
    std::string GetSpriteForIndex(std::string_view key, int languageIndex) const;

private:
    static inline engine::ClassState<std::shared_ptr<LocalizationDataManager>> _instance;
};
