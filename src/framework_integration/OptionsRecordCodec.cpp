/*
 * Turns a list of named option values into stored text and back, in a binary or a JSON form.
 * Serialize puts the method's name in front of the text, and Deserialize uses that name to pick
 * the matching reader, so the two must agree on the prefixes. Both readers log a reason and return
 * nothing when the text as a whole cannot be read, but drop a single member of an unsupported kind
 * silently. The save-label parser at the end is separate from both forms and works on one plain
 * string.
 */
#include "framework_integration/OptionsRecordCodec.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/JsonBounds.h"
#include "engine/Log.h"
#include "serialization/Base64.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraphBuilder.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"
#include "serialization/NrbfValueView.h"

namespace {

using serialization::NrbfPrimitive;

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of reading past it.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The float as the shortest decimal that reads back as the same float, so 0.9f is written 0.9.
double ShortestDouble(float value) {
    char digits[32];
    // One byte of the buffer is held back for the terminator that strtod needs. A plain cast of
    // 0.9f to double would give about 0.89999998, and the JSON text would show those digits.
    const auto end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\0';
    return std::strtod(digits, nullptr);
}

}  // namespace

// The class name goes only into the binary form; JSON text carries none, so reading it back cannot
// check which record it came from.
std::string OptionsRecordCodec::Serialize(Method method, std::string_view className, const Values& values) {
    if (method == Method::Json) {
        return std::string(JsonPrefix) + ToJsonText(values);
    }
    return std::string(BinaryPrefix) + ToBinaryText(className, values);
}

std::optional<OptionsRecordCodec::Values> OptionsRecordCodec::Deserialize(std::string_view text,
                                                                          std::string_view className) {
    if (StartsWith(text, BinaryPrefix)) {
        return FromBinaryText(text.substr(BinaryPrefix.size()), className);
    }
    if (StartsWith(text, JsonPrefix)) {
        return FromJsonText(text.substr(JsonPrefix.size()));
    }
    engine::Log::Error("OptionsData :- stored text names no serialization method, it is ignored");
    return std::nullopt;
}

// Each value is stored under the primitive type its variant holds, and FromBinaryText picks the
// type back from that. A failed write is logged and gives an empty text.
std::string OptionsRecordCodec::ToBinaryText(std::string_view className, const Values& values) {
    auto object = serialization::NrbfBuildObject::Class(std::string(className), LibraryName);
    for (const auto& [name, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            object->Add(name, NrbfPrimitive::Int32(*number));
        } else if (const bool* flag = std::get_if<bool>(&value)) {
            object->Add(name, NrbfPrimitive::Boolean(*flag));
        } else if (const float* real = std::get_if<float>(&value)) {
            object->Add(name, NrbfPrimitive::Single(*real));
        } else {
            // String is the only alternative left here, so std::get cannot throw.
            object->AddString(name, std::get<std::string>(value));
        }
    }
    const base::Result<std::vector<std::uint8_t>> stream = serialization::NrbfGraphBuilder::Write(object);
    if (!stream) {
        engine::Log::Error("OptionsData :- the record could not be written: " + stream.Message());
        return {};
    }
    return serialization::Base64::Encode(*stream);
}

std::optional<OptionsRecordCodec::Values> OptionsRecordCodec::FromBinaryText(
    std::string_view text, std::string_view className, const std::vector<std::string>& storedNames) {
    const std::optional<std::vector<std::uint8_t>> bytes = serialization::Base64::Decode(text);
    if (!bytes) {
        engine::Log::Error("OptionsData :- stored text is not valid Base64, it is ignored");
        return std::nullopt;
    }
    // The class names have to be on the allow list before the read starts, since the reader gets
    // its options with the bytes.
    serialization::NrbfReadOptions options;
    options.allowList.Allow(std::string(className));
    for (const std::string& stored : storedNames) {
        options.allowList.Allow(stored);
    }
    const base::Result<serialization::NrbfRead> read = serialization::NrbfReader::Read(*bytes, options);
    if (!read) {
        engine::Log::Error("OptionsData :- stored record is not readable: " + read.Message());
        return std::nullopt;
    }
    const serialization::NrbfObjectView root = read->graph.RootView();
    // The allow list does not say which object is the root, so the root's class is checked here as
    // well. Either the expected name or one of the stored names will do.
    const bool bound =
        root.IsClass() && (root.ClassName() == className || std::find(storedNames.begin(), storedNames.end(),
                                                                      root.ClassName()) != storedNames.end());
    if (!bound) {
        engine::Log::Error("OptionsData :- stored record is not a " + std::string(className) +
                           ", it is ignored");
        return std::nullopt;
    }
    Values values;
    const serialization::NrbfClassLayout& layout = root.Get()->Layout();
    // Members are taken in the order of the stream's class layout. Since OptionsRecordCodec::Read
    // searches by name, a field the stream lacks keeps the value the record already had.
    for (const std::string& name : layout.memberNames) {
        const serialization::NrbfValueView member = root[name];
        if (auto number = member.AsInt32()) {
            values.emplace_back(name, *number);
        } else if (auto flag = member.AsBoolean()) {
            values.emplace_back(name, *flag);
        } else if (auto real = member.AsSingle()) {
            values.emplace_back(name, *real);
        } else if (auto textValue = member.AsString()) {
            // A null member becomes an empty string. If the field of that name is not a string,
            // Read finds no matching type and leaves the field alone.
            values.emplace_back(name, *textValue);
        } else if (member.IsNull()) {
            values.emplace_back(name, std::string());
        }
    }
    return values;
}

// The ordered JSON type keeps the keys in the order of the values; the plain one would sort them
// by name.
std::string OptionsRecordCodec::ToJsonText(const Values& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) {
        std::visit(
            [&json, &name](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Only floats need the detour through their shortest decimal; int, bool and string
                // are stored as they are.
                if constexpr (std::is_same_v<T, float>) {
                    json[name] = ShortestDouble(v);
                } else {
                    json[name] = v;
                }
            },
            value);
    }
    return json.dump();
}

std::optional<OptionsRecordCodec::Values> OptionsRecordCodec::FromJsonText(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is handled below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("OptionsData :- stored JSON record is not readable, it is ignored");
        return std::nullopt;
    }
    Values values;
    for (const auto& [name, value] : json.items()) {
        if (value.is_boolean()) {
            values.emplace_back(name, value.get<bool>());
        } else if (value.is_number_integer()) {
            // An integer outside the range of int is skipped rather than wrapped, and its field
            // keeps its earlier value. A whole number meant for a float field, such as 1, arrives
            // as an int and is widened by Read.
            if (engine::JsonBounds::IntegerFits<int>(value)) {
                values.emplace_back(name, value.get<int>());
            }
        } else if (value.is_number_float()) {
            values.emplace_back(name, static_cast<float>(value.get<double>()));
        } else if (value.is_string()) {
            // Nulls, arrays and nested objects match no branch and are left out. This differs from
            // the binary form, where a null turns into an empty string.
            values.emplace_back(name, value.get<std::string>());
        }
    }
    return values;
}

// For example "0:Start|3:Cave:x|b:Hut" gives (0, "Start") and (3, "Cave"); the last part is
// dropped because "b" is no integer. Repeated ids are all kept, in their order.
std::vector<std::pair<int, std::string>> OptionsRecordCodec::ParseSaveFileNames(
    std::string_view saveFileNames) {
    std::vector<std::pair<int, std::string>> labels;
    if (saveFileNames.empty()) {
        return labels;
    }
    std::size_t start = 0;
    // The test allows start to equal the size, which happens after a trailing bar: the last part
    // is then empty, has no colon and is skipped. The next step puts start past the end, which
    // finishes the loop.
    while (start <= saveFileNames.size()) {
        std::size_t bar = saveFileNames.find('|', start);
        if (bar == std::string_view::npos) {
            bar = saveFileNames.size();
        }
        const std::string_view part = saveFileNames.substr(start, bar - start);
        const std::size_t colon = part.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view idText = part.substr(0, colon);
            std::string_view label = part.substr(colon + 1);
            // The label ends at a second colon if there is one. Without it find returns npos and
            // substr keeps the whole label, which may be empty.
            label = label.substr(0, label.find(':'));
            int id = 0;
            const auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
            // The number must use up the whole id text, so "3a" is refused although from_chars
            // reads a 3 from it. An id too large for int sets ec and is refused too.
            if (ec == std::errc{} && ptr == idText.data() + idText.size() && !idText.empty()) {
                labels.emplace_back(id, std::string(label));
            }
        }
        start = bar + 1;
    }
    return labels;
}
