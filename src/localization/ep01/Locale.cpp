/*
 * Loads one string table per language from text resources and answers key lookups in the current
 * language. Awake fills the language dictionary and the tables; Start then takes over the
 * framework's language number and follows its changes. A change runs through SetLanguage, which
 * stores the index and raises OnLanguageChanged, so that listeners can read their texts back
 * through Get. Values, LanguageDataList and CurrentLanguageIndex share one numbering, so a
 * language must keep the same position throughout.
 */
#include "localization/ep01/Locale.h"

#include <cctype>
#include <charconv>

#include "adventure/Episode01.h"
#include "core/CompositeFormat.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "framework_integration/ep01/FrameworkOptionsEvents.h"
#include "localization/LocalizationText.h"

namespace VTL_Episode01 {

namespace {

using NumberListener = Brindlemark::SafeEventListener<int, int>;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lowered;
}

// Keys made of a number (blanks and a sign allowed around it) are passed through without a report.
bool ReadsAsInteger(std::string_view key) {
    key = LocalizationText::Trim(key);
    // std::from_chars takes a minus but no plus sign, so a leading plus is removed: " +12 " is
    // read as "12".
    if (!key.empty() && key.front() == '+') {
        key.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The number must use up the whole key: "12a" stops at the "a" and fails, as does a number too
    // large for an int.
    return !key.empty() && error == std::errc{} && end == key.data() + key.size();
}

// The table name without folder and extension.
std::string_view WithoutExtension(std::string_view name) {
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    // Only the last extension goes: "en/a.b.txt" gives "a.b". A name whose only dot comes first,
    // such as ".txt", stays whole.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return name;
}

// Static, so that GetLanguageAtIndex can return a reference to it. Its Index is 0, as the first
// language's is; the empty Key tells it apart.
const LanguageData& NoLanguage() {
    static const LanguageData none;
    return none;
}

}  // namespace

Locale& Locale::Instance() {
    if (Locale* locale = _instance.Get()) {
        return *locale;
    }
    if (auto* found = engine::Object::FindObjectOfType<Locale>()) {
        _instance = found;
        return *found;
    }
    engine::Log::Error("LOCALE FORCED");
    return *engine::GameObject::Create("Locale FORCED")->AddComponent<Locale>();
}

void Locale::Awake() {
    // Instance may have stored this object before its Awake ran, so only a different one counts as
    // a double.
    if (Locale* other = _instance.Get(); other != nullptr && other != this) {
        engine::Log::Error("Double locale");
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    for (std::size_t i = 0; i < LanguageDataList.size(); ++i) {
        // The position overrides any authored Index, and is set before the copy into the
        // dictionary, because SetLanguage by key reads the Index from there.
        LanguageDataList[i].Index = static_cast<int>(i);
        LanguageDataDictionary[LanguageDataList[i].Key] = LanguageDataList[i];
    }
    LoadAllLanguages();
}

void Locale::Start() {
    // A double leaves Awake without taking over _instance, and so never follows the framework.
    if (_instance.Get() != this) {
        return;
    }
    SetLanguage(Qv_Episode01::FrameworkOptions::GetLanguageNumber());
    Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged.AddListener(
        NumberListener::Bind<&Locale::OnFrameworkLanguageNumberChanged>(this));
    _followsFramework = true;
}

// The flag is set only after Start has added the listener, so a double, or a locale destroyed
// before Start, has nothing to remove.
void Locale::OnDestroy() {
    if (!_followsFramework) {
        return;
    }
    engine::Log::Warning("Locale :- destroyed, no longer following the framework's language");
    Qv_Episode01::FrameworkOptionsEvents::OnLanguageNumberChanged.RemoveListener(
        NumberListener::Bind<&Locale::OnFrameworkLanguageNumberChanged>(this));
}

// Both arguments are ignored; the number is read from the framework again, as in Start.
void Locale::OnFrameworkLanguageNumberChanged(int, int) {
    SetLanguage(Qv_Episode01::FrameworkOptions::GetLanguageNumber());
}

void Locale::LoadAllLanguages() {
    Values.clear();
    const auto list = engine::Resources::Load<engine::TextAsset>(FileListLocationWOExt);
    if (list == nullptr) {
        engine::Log::Error("Locale :- no table list at \"" + FileListLocationWOExt + "\", no texts loaded");
    }
    std::vector<std::string> fileNames;
    if (list != nullptr) {
        for (const std::string_view line : LocalizationText::SplitLines(list->Text())) {
            if (!line.empty()) {
                fileNames.emplace_back(WithoutExtension(line));
            }
        }
    }
    for (const LanguageData& language : LanguageDataList) {
        // Each language gets a table even when the list is missing, so that Values keeps the
        // indices of LanguageDataList and lookups fail by key, not by index. The reference lasts
        // only until the next emplace_back, which may move the tables.
        Table& table = Values.emplace_back();
        for (const std::string& name : fileNames) {
            ReadTable(Location + "/" + language.FolderName + "/" + name, table);
        }
    }
    engine::Log::Info("Loaded All Languages");
}

// Adds one file to the language's table. "Menu.Play; Play ;note" stores "Play" under "menu.play";
// what follows the second semicolon is dropped.
void Locale::ReadTable(const std::string& path, Table& table) {
    const auto file = engine::Resources::Load<engine::TextAsset>(path);
    if (file == nullptr) {
        engine::Log::Error("Locale :- table \"" + path + "\" not found, skipped");
        return;
    }
    const std::vector<std::string_view> lines = LocalizationText::SplitLines(file->Text());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t number = i + 1;
        const std::string_view line = LocalizationText::Trim(lines[i]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t first = line.find(';');
        if (first == std::string_view::npos) {
            engine::Log::Error("Locale :- line " + engine::FormatInt(static_cast<long>(number)) + " of \"" +
                               path + "\" has no \";\", skipped: \"" + std::string(line) + "\"");
            continue;
        }
        const std::size_t second = line.find(';', first + 1);
        std::string key = Lowered(LocalizationText::Trim(line.substr(0, first)));
        // The value lies between the semicolons: in "a;bc;d" they are at 1 and 4, so 4 - 1 - 1 = 2
        // characters are taken from position 2. Without a second semicolon it runs to the end of
        // the line.
        std::string value(LocalizationText::Trim(line.substr(
            first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1)));
        LocalizationText::ReplaceAll(value, "$newline$", LocalizationText::Newline);
        // Done after the trimming, so a "^" at either end of a value leaves a blank that is kept.
        LocalizationText::ReplaceAll(value, "^", " ");
        // The first text of a key wins, also across files, since the files of a language share one
        // table.
        if (table.contains(key)) {
            engine::Log::Info("Duplicate key: " + key);
            continue;
        }
        table.emplace(std::move(key), std::move(value));
    }
}

std::string Locale::Get(std::string_view key) {
    return Get(key, {}, false);
}

std::string Locale::Get(std::string_view key, std::span<const std::string> args, bool format) {
    std::string lowered = Lowered(key);
    Locale& locale = Instance();
    // ContainsKey also checks the language index, which the unchecked subscript and the
    // dereferenced find below rely on.
    if (locale.ContainsKey(lowered)) {
        const std::string& text =
            locale.Values[static_cast<std::size_t>(locale.CurrentLanguageIndex)].find(lowered)->second;
        // Without arguments the text is returned as it stands, with any placeholders left in it.
        return format && !args.empty() ? CompositeFormat::Format(text, args) : text;
    }
    if (!ReadsAsInteger(lowered)) {
        engine::Log::Error("Locale: ID for key \"" + lowered + "\" not found - faled to parse to int.");
    }
    return lowered;
}

// The key is compared as given, while the tables hold lower-cased keys, so callers must lower it
// first, as Get does.
bool Locale::ContainsKey(std::string_view key) {
    if (CurrentLanguageIndex < 0 || CurrentLanguageIndex >= static_cast<int>(Values.size())) {
        engine::Log::Error("Invalid language index " + engine::FormatInt(CurrentLanguageIndex));
        return false;
    }
    return Values[static_cast<std::size_t>(CurrentLanguageIndex)].contains(key);
}

bool Locale::ContainsKey(std::string_view key, int languageIndex) const {
    return languageIndex >= 0 && languageIndex < static_cast<int>(Values.size()) &&
           Values[static_cast<std::size_t>(languageIndex)].contains(key);
}

std::string Locale::GetValue(std::string_view key) const {
    if (CurrentLanguageIndex < 0 || CurrentLanguageIndex >= static_cast<int>(Values.size())) {
        return {};
    }
    const Table& table = Values[static_cast<std::size_t>(CurrentLanguageIndex)];
    const auto found = table.find(key);
    return found != table.end() ? found->second : std::string();
}

void Locale::SetLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(LanguageDataList.size())) {
        engine::Log::Error("Invalid language index " + engine::FormatInt(index));
        return;
    }
    SetLanguage(LanguageDataList[static_cast<std::size_t>(index)].Key);
}

void Locale::SetLanguage(std::string_view key) {
    const auto found = LanguageDataDictionary.find(key);
    if (found == LanguageDataDictionary.end()) {
        engine::Log::Error("Locale :- unknown language \"" + std::string(key) + "\"");
        return;
    }
    if (found->second.Index == CurrentLanguageIndex) {
        return;
    }
    // Stored before the event is raised, because listeners read the current index and texts from
    // the locale.
    CurrentLanguageIndex = found->second.Index;
    OnLanguageChanged.Invoke(found->second);
}

// Raises the event without a change, which SetLanguage does not do when the language is already
// current.
void Locale::InvokeEventWithCurrentLanguage() {
    OnLanguageChanged.Invoke(GetCurrentLanguage());
}

const LanguageData& Locale::GetLanguageAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(LanguageDataList.size())) {
        return NoLanguage();
    }
    return LanguageDataList[static_cast<std::size_t>(index)];
}

}  // namespace VTL_Episode01
