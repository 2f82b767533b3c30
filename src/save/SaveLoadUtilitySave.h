#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryExtension.h"
#include "save/SaveLoadUtilityData.h"
#include "serialization/XmlElement.h"

// The stored form of the key store, handed to the save manager and written as one XML record.
struct SaveLoadUtilitySave {
    using IntPair = DictionaryExtension::SerializableKeyValuePair<std::string, int>;
    using StringPair = DictionaryExtension::SerializableKeyValuePair<std::string, std::optional<std::string>>;

    std::vector<IntPair> Ints;
    std::vector<StringPair> Strings;

    static SaveLoadUtilitySave FromData(const SaveLoadUtilityData& data);
    // A key repeated in a stored array keeps its first value; each repeat is logged.
    SaveLoadUtilityData ToData() const;

    // The stored XML form (see XMLUtility): the root element and its two lists.
    static std::string XmlTypeName() { return "SaveLoadUtilitySave"; }
    std::string XmlName() const { return XmlTypeName(); }
    void WriteXml(serialization::XmlElement& root) const;
    // Nothing when the element does not hold a valid record (a pair without its key, a bad integer).
    static std::optional<SaveLoadUtilitySave> ReadXml(const serialization::XmlElement& root);

    bool operator==(const SaveLoadUtilitySave&) const = default;
};
