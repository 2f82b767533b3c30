#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/Result.h"
#include "save/KeyedValues.h"
#include "save/SaveLoadUtilityData.h"
#include "serialization/XmlRecordDocument.h"
#include "serialization/XmlRecordWriter.h"

// The stored form of the key store, handed to the save manager and written as one XML record: two arrays
// of key-value pairs. Their keys are unique and their order is not significant, so they are held as the
// store holds them, sorted by key, which the record reads into and writes from directly.
struct SaveLoadUtilitySave {
    KeyedValues<int> Ints;
    KeyedValues<std::optional<std::string>> Strings;

    static SaveLoadUtilitySave FromData(const SaveLoadUtilityData& data);
    SaveLoadUtilityData ToData() const&;
    SaveLoadUtilityData ToData() &&;

    // The stored XML form (see XMLUtility): the root element and its two lists.
    static std::string XmlTypeName() { return "SaveLoadUtilitySave"; }
    std::string XmlName() const { return XmlTypeName(); }
    // About the length of the record's text, so that it is written without growing.
    std::size_t XmlSizeHint() const;
    void WriteXml(serialization::XmlRecordWriter& out) const;
    // An error when the element does not hold a valid record (a pair without its key, a bad integer). A key
    // repeated in a stored array keeps its first value; each repeat is logged.
    static base::Result<SaveLoadUtilitySave> ReadXml(const serialization::XmlNode& root);

    bool operator==(const SaveLoadUtilitySave&) const = default;
};
