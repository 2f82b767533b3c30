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
    // The options every copy's record has, in their member order, and back.
    template <typename Record>
    static Values OptionMembers(const Record& record);
    template <typename Record>
    static void ReadOptions(const Values& values, Record& record);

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
OptionsRecordCodec::Values OptionsRecordCodec::OptionMembers(const Record& record) {
    return {{"language", record.language},         {"showSubtitles", record.showSubtitles},
            {"sfxVolume", record.sfxVolume},       {"musicVolume", record.musicVolume},
            {"speechVolume", record.speechVolume}, {"linkedVariables", record.linkedVariables}};
}

template <typename Record>
void OptionsRecordCodec::ReadOptions(const Values& values, Record& record) {
    Read(values, "language", record.language);
    Read(values, "showSubtitles", record.showSubtitles);
    Read(values, "sfxVolume", record.sfxVolume);
    Read(values, "musicVolume", record.musicVolume);
    Read(values, "speechVolume", record.speechVolume);
    Read(values, "linkedVariables", record.linkedVariables);
}
