#include "save/SaveLoadUtilitySave.h"

#include <charconv>
#include <iterator>
#include <utility>

#include "engine/Log.h"
#include "save/SaveRecordXml.h"

namespace {

constexpr const char* IntPairName = "SerializableKeyValuePairOfStringInt32";
constexpr const char* StringPairName = "SerializableKeyValuePairOfStringString";

// Records are written in key order, so most keys go at the end of the map at once.
template <typename Map, typename Value>
void AddKeepingFirst(Map& map, std::string key, Value value, const char* listName) {
    if (map.empty() || std::prev(map.end())->first < key) {
        map.emplace_hint(map.end(), std::move(key), std::move(value));
    } else if (!map.emplace(key, std::move(value)).second) {
        engine::Log::Error("SaveLoadUtility :- repeated key \"" + key + "\" in stored " + listName +
                           ", keeping its first value");
    }
}

// A pair's key and value elements. The writers put the key first; any other order is looked up by name.
std::pair<serialization::XmlNode, serialization::XmlNode> KeyAndValue(const serialization::XmlNode& pair) {
    const serialization::XmlNode key = pair.FirstChild();
    if (key && key.Is("Key")) {
        const serialization::XmlNode next = key.Next();
        if (!next || next.Is("Value")) {
            return {key, next};
        }
    }
    return {pair.Child("Key"), pair.Child("Value")};
}

}  // namespace

SaveLoadUtilitySave SaveLoadUtilitySave::FromData(const SaveLoadUtilityData& data) {
    return SaveLoadUtilitySave{data.Ints, data.Strings};
}

SaveLoadUtilityData SaveLoadUtilitySave::ToData() const& {
    return SaveLoadUtilityData{Ints, Strings};
}

SaveLoadUtilityData SaveLoadUtilitySave::ToData() && {
    return SaveLoadUtilityData{std::move(Ints), std::move(Strings)};
}

std::size_t SaveLoadUtilitySave::XmlSizeHint() const {
    // A pair's tags, indents and lines, and room for a key and a value of some length: a guess that
    // spares the text most of its growing without walking the maps once more.
    constexpr std::size_t kIntPair = 170;
    constexpr std::size_t kStringPair = 220;
    return 256 + Ints.size() * kIntPair + Strings.size() * kStringPair;
}

void SaveLoadUtilitySave::WriteXml(serialization::XmlRecordWriter& out) const {
    out.Open("Ints");
    for (const auto& [key, value] : Ints) {
        out.Open(IntPairName);
        out.Element("Key", key);
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.Element("Value", std::string_view(digits, static_cast<std::size_t>(end - digits)));
        out.Close();
    }
    out.Close();
    out.Open("Strings");
    for (const auto& [key, value] : Strings) {
        out.Open(StringPairName);
        out.Element("Key", key);
        if (value) {
            out.Element("Value", *value);
        }
        out.Close();
    }
    out.Close();
}

base::Result<SaveLoadUtilitySave> SaveLoadUtilitySave::ReadXml(const serialization::XmlNode& root) {
    SaveLoadUtilitySave save;
    if (const serialization::XmlNode ints = root.Child("Ints")) {
        for (serialization::XmlNode pair = ints.Child(IntPairName); pair; pair = pair.Next(IntPairName)) {
            const auto [key, value] = KeyAndValue(pair);
            if (!key || !value) {
                return base::Error("an integer pair without its key or value");
            }
            const std::optional<int> number = SaveRecordXml::ParseInt(value.Text());
            if (!number) {
                return base::Error("the integer of \"" + key.Text() + "\" is not a 32-bit integer");
            }
            AddKeepingFirst(save.Ints, key.Text(), *number, "Ints");
        }
    }
    if (const serialization::XmlNode strings = root.Child("Strings")) {
        for (serialization::XmlNode pair = strings.Child(StringPairName); pair;
             pair = pair.Next(StringPairName)) {
            const auto [key, value] = KeyAndValue(pair);
            if (!key) {
                return base::Error("a string pair without its key");
            }
            AddKeepingFirst(save.Strings, key.Text(),
                            value ? std::optional<std::string>(value.Text()) : std::nullopt, "Strings");
        }
    }
    return save;
}
