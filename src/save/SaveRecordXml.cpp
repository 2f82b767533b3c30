/*
 * Converts a save record to XML text and back, for a plain integer or a whole key store. ToXml
 * chooses the form by the value the record holds, while Parse has to be told the type and returns
 * an error for text that does not fit it. IntRecord gives a bare int the members XMLUtility works
 * with.
 */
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
    void WriteXml(serialization::XmlRecordWriter& out) const { out.Text(engine::FormatInt(value)); }
    static base::Result<IntRecord> ReadXml(const serialization::XmlNode& root) {
        if (std::optional<int> value = SaveRecordXml::ParseInt(root.Text())) {
            return IntRecord{*value};
        }
        return base::Error("not a 32-bit integer");
    }
};

}  // namespace

// Accepts text only if all of it, apart from blanks at either end, is one number: " 42 " gives 42,
// while "42x" leaves the x unread and is refused. 2147483648 is out of range, and from_chars takes
// no leading plus sign, so "+5" fails too.
std::optional<int> SaveRecordXml::ParseInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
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
    // std::get throws if the record holds another type, so a new record type needs its own branch
    // here and its own case in Parse.
    const auto& store = std::get<SaveLoadUtilitySave>(record);
    return XMLUtility::ToXML(store, store.XmlSizeHint());
}

base::Result<SaveRecordXml::Record> SaveRecordXml::Parse(SaveLoadDataManager::RecordType type,
                                                         std::string text) {
    switch (type) {
        case SaveLoadDataManager::RecordType::Int: {
            base::Result<IntRecord> record = XMLUtility::FromXML<IntRecord>(std::move(text));
            if (!record) {
                return base::Error(record.Message());
            }
            // Unwraps the number, so that the record holds a plain int as ToXml expects.
            return Record{record->value};
        }
        case SaveLoadDataManager::RecordType::SaveLoadUtilitySave: {
            base::Result<SaveLoadUtilitySave> record =
                XMLUtility::FromXML<SaveLoadUtilitySave>(std::move(text));
            if (!record) {
                return base::Error(record.Message());
            }
            return Record{std::move(*record)};
        }
    }
    return base::Error("unknown record type");
}
