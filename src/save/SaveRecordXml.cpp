#include "save/SaveRecordXml.h"

#include <charconv>

#include "core/XMLUtility.h"
#include "engine/NumberFormat.h"

namespace {

// An integer record, as the platform serializer writes a bare int: <int>5</int>.
struct IntRecord {
    int value = 0;

    static std::string XmlTypeName() { return "int"; }
    std::string XmlName() const { return XmlTypeName(); }
    void WriteXml(serialization::XmlElement& root) const { root.SetText(engine::FormatInt(value)); }
    static std::optional<IntRecord> ReadXml(const serialization::XmlElement& root) {
        if (std::optional<int> value = SaveRecordXml::ParseInt(root.Text())) {
            return IntRecord{*value};
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<int> SaveRecordXml::ParseInt(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string SaveRecordXml::ToXml(const Record& record) {
    if (const int* number = std::get_if<int>(&record)) {
        return XMLUtility::ToXML(IntRecord{*number});
    }
    return XMLUtility::ToXML(std::get<SaveLoadUtilitySave>(record));
}

std::optional<SaveRecordXml::Record> SaveRecordXml::Parse(SaveLoadDataManager::RecordType type,
                                                          std::string_view text, std::string& error) {
    switch (type) {
        case SaveLoadDataManager::RecordType::Int:
            if (std::optional<IntRecord> record = XMLUtility::FromXML<IntRecord>(text, &error)) {
                return Record{record->value};
            }
            break;
        case SaveLoadDataManager::RecordType::SaveLoadUtilitySave:
            if (std::optional<SaveLoadUtilitySave> record =
                    XMLUtility::FromXML<SaveLoadUtilitySave>(text, &error)) {
                return Record{std::move(*record)};
            }
            break;
    }
    return std::nullopt;
}
