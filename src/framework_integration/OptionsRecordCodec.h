#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The text forms of the framework options records: the binary object-graph stream of the framework's
// serializer in Base64, or a JSON object whose keys are the field names; episodes 2 to 4 put the
// method's name in front. A record is a flat class of int, bool, float and string members.
class OptionsRecordCodec {
public:
    enum class Method { Binary, Json };
    using Value = std::variant<int, bool, float, std::string>;
    using Values = std::vector<std::pair<std::string, Value>>;

    // The library the framework's serializer names for the records' classes.
    static constexpr const char* LibraryName =
        "GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view BinaryPrefix = "Binary";
    static constexpr std::string_view JsonPrefix = "Json";

    static std::string Serialize(Method method, std::string_view className, const Values& values);
    // By the method named in front; a text of neither method, or one that does not decode, gives nothing.
    static std::optional<Values> Deserialize(std::string_view text, std::string_view className);

    // Base64 of the binary stream of one object of `className`, without a method name.
    static std::string ToBinaryText(std::string_view className, const Values& values);
    // Only an object of exactly `className`, or of one of the `storedNames` that the copy binds to it, is
    // read; anything else is refused with a logged reason.
    static std::optional<Values> FromBinaryText(std::string_view text, std::string_view className,
                                                const std::vector<std::string>& storedNames = {});
    static std::string ToJsonText(const Values& values);
    static std::optional<Values> FromJsonText(std::string_view text);

    // Sets `field` from the named value when the record holds it in a form the field can take.
    template <typename T>
    static void Read(const Values& values, std::string_view name, T& field);
    // A record's fields (its ForEachField), in their member order, and back.
    template <typename Record>
    static Values Members(const Record& record);
    template <typename Record>
    static void ReadMembers(const Values& values, Record& record);

    // "id:label" parts joined by "|"; parts whose id is not an integer, or without a label, are skipped.
    static std::vector<std::pair<int, std::string>> ParseSaveFileNames(std::string_view saveFileNames);
};

template <typename T>
void OptionsRecordCodec::Read(const Values& values, std::string_view name, T& field) {
    for (const auto& [member, value] : values) {
        if (member != name) {
            continue;
        }
        if (const T* exact = std::get_if<T>(&value)) {
            field = *exact;
        } else if constexpr (std::is_same_v<T, float>) {
            if (const int* number = std::get_if<int>(&value)) {
                field = static_cast<float>(*number);
            }
        }
        return;
    }
}

template <typename Record>
OptionsRecordCodec::Values OptionsRecordCodec::Members(const Record& record) {
    Values members;
    Record::ForEachField(
        record, [&members](const char* name, const auto& field) { members.emplace_back(name, field); });
    return members;
}

template <typename Record>
void OptionsRecordCodec::ReadMembers(const Values& values, Record& record) {
    Record::ForEachField(record, [&values](const char* name, auto& field) { Read(values, name, field); });
}
