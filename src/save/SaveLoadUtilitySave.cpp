#include "save/SaveLoadUtilitySave.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "save/SaveRecordXml.h"

namespace {

constexpr const char* IntPairName = "SerializableKeyValuePairOfStringInt32";
constexpr const char* StringPairName = "SerializableKeyValuePairOfStringString";

template <typename Map, typename Pairs>
void FillKeepingFirst(Map& map, const Pairs& pairs, const char* listName) {
    for (const auto& pair : pairs) {
        if (!map.emplace(pair.Key, pair.Value).second) {
            engine::Log::Error(std::string("SaveLoadUtility :- repeated key \"") + pair.Key +
                               "\" in stored " + listName + ", keeping its first value");
        }
    }
}

}  // namespace

SaveLoadUtilitySave SaveLoadUtilitySave::FromData(const SaveLoadUtilityData& data) {
    return SaveLoadUtilitySave{DictionaryExtension::ToArray(data.Ints),
                               DictionaryExtension::ToArray(data.Strings)};
}

SaveLoadUtilityData SaveLoadUtilitySave::ToData() const {
    SaveLoadUtilityData data;
    FillKeepingFirst(data.Ints, Ints, "Ints");
    FillKeepingFirst(data.Strings, Strings, "Strings");
    return data;
}

void SaveLoadUtilitySave::WriteXml(serialization::XmlElement& root) const {
    serialization::XmlElement& ints = root.AddChild("Ints");
    ints.Children().reserve(Ints.size());
    for (const auto& pair : Ints) {
        serialization::XmlElement& element = ints.AddChild(IntPairName);
        element.AddChild("Key", pair.Key);
        element.AddChild("Value", engine::FormatInt(pair.Value));
    }
    serialization::XmlElement& strings = root.AddChild("Strings");
    strings.Children().reserve(Strings.size());
    for (const auto& pair : Strings) {
        serialization::XmlElement& element = strings.AddChild(StringPairName);
        element.AddChild("Key", pair.Key);
        if (pair.Value) {
            element.AddChild("Value", *pair.Value);
        }
    }
}

std::optional<SaveLoadUtilitySave> SaveLoadUtilitySave::ReadXml(const serialization::XmlElement& root) {
    SaveLoadUtilitySave save;
    if (const serialization::XmlElement* ints = root.Child("Ints")) {
        for (const serialization::XmlElement* element : ints->ChildrenNamed(IntPairName)) {
            const serialization::XmlElement* key = element->Child("Key");
            const serialization::XmlElement* value = element->Child("Value");
            if (key == nullptr || value == nullptr) {
                return std::nullopt;
            }
            const std::optional<int> number = SaveRecordXml::ParseInt(value->Text());
            if (!number) {
                return std::nullopt;
            }
            save.Ints.push_back({key->Text(), *number});
        }
    }
    if (const serialization::XmlElement* strings = root.Child("Strings")) {
        for (const serialization::XmlElement* element : strings->ChildrenNamed(StringPairName)) {
            const serialization::XmlElement* key = element->Child("Key");
            if (key == nullptr) {
                return std::nullopt;
            }
            const serialization::XmlElement* value = element->Child("Value");
            save.Strings.push_back(
                {key->Text(), value != nullptr ? std::optional<std::string>(value->Text()) : std::nullopt});
        }
    }
    return save;
}
