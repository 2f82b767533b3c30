#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/Result.h"
#include "save/SaveLoadDataManager.h"
#include "save/SaveLoadUtilitySave.h"

// The XML text of the save manager's records, in the form stored records already have.
class SaveRecordXml {
public:
    using Record = std::variant<int, SaveLoadUtilitySave>;

    static std::string ToXml(const Record& record);
    // The record of that type read from a stored text; an error when the text is malformed or of another
    // shape.
    static base::Result<Record> Parse(SaveLoadDataManager::RecordType type, std::string text);
    // An integer in invariant decimal form; surrounding whitespace is insignificant, as stored records'
    // readers have it.
    static std::optional<int> ParseInt(std::string_view text);
};
