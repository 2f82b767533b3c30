/*
 * Converts the key store's values to one XML record and back. WriteXml emits a list of integer
 * pairs and a list of string pairs; ReadXml looks for the same element names and collects each
 * list in a loader, which KeepingFirst finishes into unique keys. FromData copies the live values,
 * while ToData copies or moves depending on the record it is called on.
 */
#include "save/SaveLoadUtilitySave.h"

#include <charconv>
#include <utility>

#include "engine/Log.h"
#include "save/SaveRecordXml.h"

namespace {

// Part of the stored format, shared by writer and reader. With a changed name, ReadXml would find
// no pairs in records already stored and return their lists empty, without an error.
constexpr const char* IntPairName = "SerializableKeyValuePairOfStringInt32";
constexpr const char* StringPairName = "SerializableKeyValuePairOfStringString";

template <typename Value>
KeyedValues<Value> KeepingFirst(typename KeyedValues<Value>::Loader loader, const char* listName) {
    return std::move(loader).Finish([listName](const std::string& key) {
        engine::Log::Error("SaveLoadUtility :- repeated key \"" + key + "\" in stored " + listName +
                           ", keeping its first value");
    });
}

// A pair's key and value elements, in whichever order they come.
std::pair<serialization::XmlNode, serialization::XmlNode> KeyAndValue(const serialization::XmlNode& pair) {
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
    // spares the text most of its growing without walking the values once more.
    constexpr std::size_t kIntPair = 170;
    constexpr std::size_t kStringPair = 220;
    // Two integers and one string give 256 + 2 * 170 + 220 = 816 characters.
    return 256 + Ints.size() * kIntPair + Strings.size() * kStringPair;
}

void SaveLoadUtilitySave::WriteXml(serialization::XmlRecordWriter& out) const {
    out.Open("Ints");
    for (const auto& [key, value] : Ints) {
        out.Open(IntPairName);
        out.Element("Key", key);
        // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars cannot run out
        // of room and its error code is not checked. It writes no terminator; the length comes
        // from the end pointer.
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
        // A null string gets no Value element, and ReadXml turns a pair without one back into
        // null.
        if (value) {
            out.Element("Value", *value);
        }
        out.Close();
    }
    out.Close();
}

// A missing list leaves its key space empty and is no error. One bad pair rejects the whole
// record, including the pairs already read.
base::Result<SaveLoadUtilitySave> SaveLoadUtilitySave::ReadXml(const serialization::XmlNode& root) {
    SaveLoadUtilitySave save;
    // Texts are read where they lie; only what the record keeps is copied.
    std::string keyScratch;
    std::string valueScratch;
    if (const serialization::XmlNode list = root.Child("Ints")) {
        KeyedValues<int>::Loader ints;
        for (serialization::XmlNode pair = list.Child(IntPairName); pair; pair = pair.Next(IntPairName)) {
            const auto [key, value] = KeyAndValue(pair);
            // An integer has no null form, so here a missing Value is an error, unlike in the
            // string list below.
            if (!key || !value) {
                return base::Error("an integer pair without its key or value");
            }
            const std::optional<int> number = SaveRecordXml::ParseInt(value.Text(valueScratch));
            if (!number) {
                return base::Error("the integer of \"" + key.Text() + "\" is not a 32-bit integer");
            }
            ints.Add(key.Text(keyScratch), *number);
        }
        save.Ints = KeepingFirst<int>(std::move(ints), "Ints");
    }
    if (const serialization::XmlNode list = root.Child("Strings")) {
        KeyedValues<std::optional<std::string>>::Loader strings;
        for (serialization::XmlNode pair = list.Child(StringPairName); pair;
             pair = pair.Next(StringPairName)) {
            const auto [key, value] = KeyAndValue(pair);
            if (!key) {
                return base::Error("a string pair without its key");
            }
            if (value) {
                strings.Add(key.Text(keyScratch), std::in_place, value.Text(valueScratch));
            } else {
                strings.Add(key.Text(keyScratch));
            }
        }
        save.Strings = KeepingFirst<std::optional<std::string>>(std::move(strings), "Strings");
    }
    return save;
}
