#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace engine {

// The argument of a bindable operation, as scene data stores it: an object of the scene is held weakly, an
// asset (a track, a clip) is held for as long as the listener is.
using Value =
    std::variant<std::monostate, bool, int, double, std::string, Ref<Object>, std::shared_ptr<Asset>>;

template <class T>
struct IsSharedAsset : std::false_type {};
template <class T>
struct IsSharedAsset<std::shared_ptr<T>> : std::is_base_of<Asset, T> {};

// Converts a stored argument to the parameter type of an operation; nothing when it does not fit.
template <class A>
std::optional<std::remove_cv_t<std::remove_reference_t<A>>> ValueAs(const Value& value) {
    using T = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&value)) {
            return *b;
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&value)) {
            return static_cast<T>(*i);
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (auto* i = std::get_if<int>(&value)) {
            return static_cast<T>(*i);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (auto* d = std::get_if<double>(&value)) {
            return static_cast<T>(*d);
        }
        if (auto* i = std::get_if<int>(&value)) {
            return static_cast<T>(*i);
        }
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&value)) {
            return T(*s);
        }
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
        if (auto* r = std::get_if<Ref<Object>>(&value)) {
            return dynamic_cast<T>(r->Get());
        }
        if (std::holds_alternative<std::monostate>(value)) {
            return static_cast<T>(nullptr);
        }
    } else if constexpr (IsSharedAsset<T>::value) {
        if (auto* a = std::get_if<std::shared_ptr<Asset>>(&value)) {
            if (auto typed = std::dynamic_pointer_cast<typename T::element_type>(*a)) {
                return typed;
            }
            return std::nullopt;
        }
        if (std::holds_alternative<std::monostate>(value)) {
            return T();
        }
    }
    return std::nullopt;
}

// Wraps an event argument as a stored argument, for listeners bound to take the event's value.
template <class A>
Value ToValue(const A& arg) {
    using T = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<T, bool>) {
        return Value(arg);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return Value(static_cast<int>(arg));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(arg));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Value(std::string(std::string_view(arg)));
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
        return Value(Ref<Object>(arg));
    } else {
        return Value();
    }
}

}  // namespace engine
