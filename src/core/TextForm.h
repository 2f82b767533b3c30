#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

// The text form of a value as log lines and formatted texts show it: numbers in their shortest exact form,
// booleans as "True" / "False", enumerations by their number, objects by their own ToString().
class TextForm {
public:
    static std::string Of(bool value) { return value ? "True" : "False"; }
    static std::string Of(std::string_view value) { return std::string(value); }
    static std::string Of(const std::string& value) { return value; }
    static std::string Of(const char* value) { return value ? std::string(value) : std::string(); }
    static std::string Of(char value) { return std::string(1, value); }

    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) static std::string
        Of(T value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }

    template <typename T>
    requires std::is_enum_v<T>
    static std::string Of(T value) { return Of(static_cast<std::underlying_type_t<T>>(value)); }

    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    static std::string Of(const T& value) { return value.ToString(); }
};
