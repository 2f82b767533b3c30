/*
 * Loads the localization asset and answers from it: which language index belongs to an id, a
 * system language or a framework number, which sprite fits a key, and what the texts of one
 * language are. Instance registers the type, loads the asset and calls ReloadData, which builds
 * the maps behind the id and sprite lookups, so it has to run again after the lists change.
 * LoadLanguage passes the text files of one folder through ParseLanguageText into a single table
 * that the caller owns. Failed lookups are logged and fall back to a default.
 */
#include "localization/LocalizationDataManager.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/TypeBuilder.h"
#include "localization/LocalizationText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Encodes one 16-bit unit as one, two or three UTF-8 bytes, for showing the comment character in a
// report. For example 0xA7 takes the middle branch and gives C2 A7.
std::string Utf8Of(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The pieces between any of the delimiters, empty ones dropped; at each position the delimiters are tried
// in list order.
std::vector<std::string_view> SplitPieces(std::string_view line, const std::vector<std::string>& delimiters) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t length = 0;
        for (const std::string& delimiter : delimiters) {
            // An empty delimiter would match everywhere with length 0 and end the loop before the
            // later delimiters were tried, so it is passed over.
            if (!delimiter.empty() && line.substr(i, delimiter.size()) == delimiter) {
                length = delimiter.size();
                break;
            }
        }
        if (length == 0) {
            ++i;
            continue;
        }
        // Nothing is added when two delimiters touch or the line starts with one: with ";;",
        // "a;;;;b" gives "a" and "b", and ";;b" gives only "b". The pieces are views into the line
        // and live no longer than its text.
        if (i > start) {
            pieces.push_back(line.substr(start, i - start));
        }
        i += length;
        start = i;
    }
    if (start < line.size()) {
        pieces.push_back(line.substr(start));
    }
    return pieces;
}

// The first character of a UTF-8 line, as one 16-bit unit (characters beyond that plane never match).
char32_t FirstCharacter(std::string_view line) {
    // The line must not be empty; ParseLanguageText tests that first.
    const auto lead = static_cast<unsigned char>(line[0]);
    if (lead < 0x80 || line.size() < 2) {
        return lead;
    }
    const auto next = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(line[i]) & 0x3F);
    };
    // Two-byte form: C2 A7 gives (0x02 << 6) | 0x27 = 0xA7.
    if ((lead & 0xE0) == 0xC0) {
        return (static_cast<char32_t>(lead & 0x1F) << 6) | next(1);
    }
    if ((lead & 0xF0) == 0xE0 && line.size() >= 3) {
        return (static_cast<char32_t>(lead & 0x0F) << 12) | (next(1) << 6) | next(2);
    }
    // One past the last Unicode code point, so it can't equal any 16-bit comment character.
    return 0x110000;
}

std::string_view SystemLanguageName(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::English:
            return "English";
        case engine::SystemLanguage::French:
            return "French";
        case engine::SystemLanguage::German:
            return "German";
        case engine::SystemLanguage::Italian:
            return "Italian";
        case engine::SystemLanguage::Russian:
            return "Russian";
        case engine::SystemLanguage::Spanish:
            return "Spanish";
        case engine::SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

const LocalizationDataManager::LanguageData& NoLanguage() {
    // Static, because callers receive a reference that must outlive the call.
    static const LocalizationDataManager::LanguageData none;
    return none;
}

}  // namespace

LocalizationDataManager* LocalizationDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<LocalizationDataManager>(ResourcePath);
        if (_instance != nullptr) {
            // The count and the two lookup maps are not registered fields of the asset, so they
            // are filled here before anyone sees the instance.
            _instance->ReloadData();
        }
    }
    if (_instance == nullptr) {
        engine::Log::Warning("Instance is null");
    }
    return _instance.get();
}

void LocalizationDataManager::ReloadData() {
    LanguageCount = static_cast<int>(LanguageDataList.size());
    LanguageIDToDataIndex.clear();
    for (int i = 0; i < LanguageCount; ++i) {
        // emplace keeps the existing entry, so when an id is listed twice its first index wins.
        // The same holds for sprite keys below.
        LanguageIDToDataIndex.emplace(LanguageDataList[static_cast<std::size_t>(i)].LanguageID, i);
    }
    LanguageSpriteDataKeyToIndex.clear();
    for (std::size_t i = 0; i < LanguageSpriteData.size(); ++i) {
        // Null entries get no key, but the stored number is still the position in the full list,
        // nulls included, because GetSpriteForIndex uses it to index that list.
        if (LanguageSpriteData[i] != nullptr) {
            LanguageSpriteDataKeyToIndex.emplace(LanguageSpriteData[i]->Key, static_cast<int>(i));
        }
    }
}

LocalizationDataManager::LanguageTable LocalizationDataManager::LoadLanguage(int languageIndex) {
    // One table collects all the files, so a key in an earlier file also wins over the same key in
    // a later one. An invalid index reads the folder of entry 0, after an error from the lookup.
    LanguageTable table;
    const LanguageData& language = GetLanguageDataForIndex(languageIndex);
    const auto files = engine::Resources::LoadAll<engine::TextAsset>(language.RootFolderLocation);
    for (const auto& file : files) {
        ParseLanguageText(file->Name(), file->Text(), table);
    }
    // The tables keep what they need; the texts go at once.
    for (const auto& file : files) {
        engine::Resources::Unload(file);
    }
    return table;
}

void LocalizationDataManager::ParseLanguageText(std::string_view fileName, std::string_view text,
                                                LanguageTable& table) const {
    // Left in place, the mark would become the first character of the first line: a comment there
    // would not be recognised, and a key would carry three extra bytes.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // With an empty delimiter list the find below succeeds on every line, and the split then
    // returns the whole line as one piece. Each line that is neither empty nor a comment is
    // therefore rejected by the piece count.
    const std::string delimiter = ContentDelimiter.empty() ? std::string() : ContentDelimiter.front();
    const auto where = [&](std::size_t number, std::string_view line) {
        return "line in file " + std::string(fileName) + "\" line " +
               engine::FormatInt(static_cast<long>(number)) + " \"" + std::string(line) + "\"\n";
    };
    const std::vector<std::string_view> lines = LocalizationText::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t number = i + 1;
        if (line.empty() || FirstCharacter(line) == CommentCharacter) {
            continue;
        }
        // Only the first delimiter counts here. A line holding just one of the others is rejected,
        // although SplitPieces would split it.
        if (line.find(delimiter) == std::string_view::npos) {
            if (LogInvalidNoDelimiterLine && DoLogToConsole) {
                engine::Log::Error("Invalid " + where(number, line) + "not a comment (" +
                                   Utf8Of(CommentCharacter) + ") nor a delimited line (" + delimiter + ")");
            }
            continue;
        }
        const std::vector<std::string_view> pieces = SplitPieces(line, ContentDelimiter);
        // Exactly a key and a value are accepted. With ";;", "play;;Spielen" gives 2 pieces,
        // "play;;" gives 1 and "a;;b;;c" gives 3, so the last two are skipped. A value can't
        // contain a delimiter.
        if (pieces.size() != 2) {
            if (LogInvalidDelimiterLine && DoLogToConsole) {
                engine::Log::Error("Invalid " + where(number, line) + "wrong amount of delimited (by \"" +
                                   delimiter +
                                   "\"content = " + engine::FormatInt(static_cast<long>(pieces.size())));
            }
            continue;
        }
        const std::string_view key = LocalizationText::Trim(pieces[0]);
        const std::string_view value = LocalizationText::Trim(pieces[1]);
        // The report switches affect only the logging; a repeated key is skipped either way, and
        // the table keeps its first value.
        if (const auto kept = table.find(key); kept != table.end()) {
            if (LogDuplicateKeys && DoLogToConsole) {
                engine::Log::Error("Warning " + where(number, line) + "Key = \"" + std::string(key) +
                                   "\" already present with value = \"" + kept->second + "\" new value = \"" +
                                   std::string(value) + "\"");
            }
            continue;
        }
        // The table needs its own copy, since the view points into a text that LoadLanguage
        // unloads afterwards. The newline token is replaced in values only, so a token inside a
        // key stays as written.
        std::string shown(value);
        LocalizationText::ReplaceAll(shown, NewlineToken, LocalizationText::Newline);
        table.emplace(std::string(key), std::move(shown));
    }
}

const LocalizationDataManager::LanguageData& LocalizationDataManager::GetLanguageDataForIndex(
    int index) const {
    if (index >= 0 && index < static_cast<int>(LanguageDataList.size())) {
        return LanguageDataList[static_cast<std::size_t>(index)];
    }
    engine::Log::Error("Error - LocalizationDataManager - Invalid index " + engine::FormatInt(index) +
                       " language count = " + engine::FormatInt(static_cast<long>(LanguageDataList.size())));
    // The reference points into the list, so it must not be held across a change to the list.
    return LanguageDataList.empty() ? NoLanguage() : LanguageDataList.front();
}

const LocalizationDataManager::LanguageData& LocalizationDataManager::GetLanguageDataForID(
    std::string_view id) const {
    const int index = GetIndexForLanguageID(id);
    // An unknown id has become index 0 by now, which exists unless the list is empty. The other
    // indices come from the map, so the list must be as it was at the last ReloadData.
    return LanguageDataList.empty() ? NoLanguage() : LanguageDataList[static_cast<std::size_t>(index)];
}

int LocalizationDataManager::GetIndexForLanguageID(std::string_view id) const {
    if (const auto found = LanguageIDToDataIndex.find(id); found != LanguageIDToDataIndex.end()) {
        return found->second;
    }
    engine::Log::Error("Error - LocalizationDataManager - unknown language id \"" + std::string(id) + "\"");
    return 0;
}

int LocalizationDataManager::GetIndexForSteamLanguageID(std::string_view id) const {
    // Searches the list itself, not a map, so it doesn't depend on ReloadData. The first entry
    // with the id wins, and the comparison is case-sensitive.
    for (std::size_t i = 0; i < LanguageDataList.size(); ++i) {
        if (LanguageDataList[i].SteamLanguageID == id) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Error("Steam Language ID \"" + std::string(id) + "\" not found, returning 0");
    return 0;
}

int LocalizationDataManager::GetIndexForSystemLanguage(engine::SystemLanguage systemLanguage) const {
    // Several languages may share a system language; the first in list order is taken.
    for (std::size_t i = 0; i < LanguageDataList.size(); ++i) {
        if (LanguageDataList[i].SystemLanguage == systemLanguage) {
            return static_cast<int>(i);
        }
    }
    engine::Log::Error("Tarnwick Exception - System Language \"" +
                       std::string(SystemLanguageName(systemLanguage)) + "\" not found, returning 0");
    return 0;
}

engine::SystemLanguage LocalizationDataManager::GetSwitchSystemLanguage(std::string_view code) {
    using engine::SystemLanguage;
    static const std::map<std::string, SystemLanguage, std::less<>> kSwitchLanguageDictionary{
        {"en-gb", SystemLanguage::English}, {"en-us", SystemLanguage::English},
        {"es", SystemLanguage::Spanish},    {"es-419", SystemLanguage::Spanish},
        {"fr", SystemLanguage::French},     {"fr-ca", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
        {"ru", SystemLanguage::Russian},
    };
    std::string lowered(code);
    for (char& c : lowered) {
        // The cast to unsigned char matters: tolower has undefined behaviour for negative values,
        // which a plain char can hold for bytes above 0x7F.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Whole codes are compared, with no fallback from region to language: "FR-CA" is found as
    // "fr-ca", while "de-de" is not found even though "de" is, and takes the system language.
    if (const auto found = kSwitchLanguageDictionary.find(lowered);
        found != kSwitchLanguageDictionary.end()) {
        return found->second;
    }
    engine::Log::Error("Didn't found the language in the dictionary, returning application.systemlanguage");
    return engine::Application::GetSystemLanguage();
}

int LocalizationDataManager::GetSwizzledLanguageIndex(int episodeMode, int languageIndex) const {
    for (const EpisodeLanguageIndexSwizzleData& row : EpisodeLanguageIndexSwizzleDataList) {
        // With a row of {2, 0, 1}, number 1 gives index 0. A row that is too short for the number
        // doesn't end the search, so a later row of the same episode can still answer. The entry
        // is returned without a range check; LocalizationRuntimeManager::LoadLanguage does that.
        if (row.EpisodeMode == episodeMode && languageIndex >= 0 &&
            static_cast<std::size_t>(languageIndex) < row.SwizzleInts.size()) {
            return row.SwizzleInts[static_cast<std::size_t>(languageIndex)];
        }
    }
    engine::Log::Info("Episode mode " + engine::FormatInt(episodeMode) +
                      " not found or invalid language index " + engine::FormatInt(languageIndex) +
                      " returning input language index");
    return languageIndex;
}

std::string LocalizationDataManager::GetSpriteForIndex(std::string_view key, int languageIndex) const {
    // Sprites are stored per key and then per language id, so the index is turned into an id
    // first. An invalid index therefore looks for the sprite of entry 0.
    const std::string& id = GetLanguageDataForIndex(languageIndex).LanguageID;
    const auto found = LanguageSpriteDataKeyToIndex.find(key);
    const LocalizationSpriteData* sprites =
        found != LanguageSpriteDataKeyToIndex.end()
            ? LanguageSpriteData[static_cast<std::size_t>(found->second)].get()
            : nullptr;
    if (sprites == nullptr) {
        engine::Log::Error("No sprite found for key \"" + std::string(key) + "\" and language id \"" + id +
                           "\", returning default sprite");
        return DefaultLocalizationSprite;
    }
    return sprites->GetSprite(id);
}

void LocalizationDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using engine::TypeRegistry;
    // The types the asset's lists are made of are registered before the asset itself.
    LocalizationSpriteData::RegisterType();
    TypeRegistry::Struct<LanguageData>("LocalizationDataManager.LanguageData")
        .Field("LanguageID", &LanguageData::LanguageID)
        .Field("RootFolderLocation", &LanguageData::RootFolderLocation)
        .Field("SteamLanguageID", &LanguageData::SteamLanguageID)
        .Field("NativeLanguageName", &LanguageData::NativeLanguageName)
        .Field("SystemLanguage", &LanguageData::SystemLanguage);
    using Swizzle = EpisodeLanguageIndexSwizzleData;
    TypeRegistry::Struct<Swizzle>("LocalizationDataManager.EpisodeLanguageIndexSwizzleData")
        .Field("EpisodeMode", &Swizzle::EpisodeMode)
        .Field("SwizzleInts", &Swizzle::SwizzleInts);
    using Data = LocalizationDataManager;
    TypeRegistry::Asset<Data>("LocalizationDataManager")
        .Field("LanguageDataList", &Data::LanguageDataList)
        .Field("EpisodeLanguageIndexSwizzleDataList", &Data::EpisodeLanguageIndexSwizzleDataList)
        .Field("LanguageSpriteData", &Data::LanguageSpriteData)
        .Field("DefaultLocalizationSprite", &Data::DefaultLocalizationSprite)
        .Field("ContentDelimiter", &Data::ContentDelimiter)
        .Field("CommentCharacter", &Data::CommentCharacter)
        .Field("NewlineToken", &Data::NewlineToken)
        .Field("LogDuplicateKeys", &Data::LogDuplicateKeys)
        .Field("LogInvalidDelimiterLine", &Data::LogInvalidDelimiterLine)
        .Field("LogInvalidNoDelimiterLine", &Data::LogInvalidNoDelimiterLine)
        .Field("DoLogToConsole", &Data::DoLogToConsole)
        .Field("UseOverrideForcedLanguage", &Data::UseOverrideForcedLanguage)
        .Field("OverrideForcedLanguageIndex", &Data::OverrideForcedLanguageIndex);
}
