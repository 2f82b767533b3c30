/*
 * Turns an options record into prefixed JSON text and back, with ForEachField driving both
 * directions so names and fields agree. Reading is all or nothing: one mistyped field rejects the
 * whole text.
 */
#include "adventure/FrameworkOptionsJson.h"

#include <nlohmann/json.hpp>

namespace adventure {
namespace {

template <class T>
bool ReadField(const nlohmann::json& object, const char* name, T& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return true;
    }
    // bool comes before the integral branch because std::is_integral_v<bool> is true; the last
    // branch lets a float field take an integer, so 1 reads as 1.0f.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) {
            return false;
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) {
            return false;
        }
    } else if (!it->is_number()) {
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::string FrameworkOptionsJson::ToText(const FrameworkOptionsValues& values) {
    // ordered_json keeps the ForEachField order, where plain json would sort the keys.
    nlohmann::ordered_json object;
    FrameworkOptionsValues::ForEachField(
        values, [&object](const char* name, const auto& field) { object[name] = field; });
    return std::string(kMethod) + object.dump();
}

std::optional<FrameworkOptionsValues> FrameworkOptionsJson::FromText(std::string_view text) {
    if (text.substr(0, kMethod.size()) != kMethod) {
        return std::nullopt;
    }
    // With exceptions off, malformed JSON gives a discarded value, which fails is_object().
    const auto object = nlohmann::json::parse(text.substr(kMethod.size()), nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    FrameworkOptionsValues values;
    bool ok = true;
    // Once ok is false, the short circuit skips the remaining fields.
    FrameworkOptionsValues::ForEachField(
        values, [&object, &ok](const char* name, auto& field) { ok = ok && ReadField(object, name, field); });
    if (!ok) {
        return std::nullopt;
    }
    return values;
}

}  // namespace adventure
