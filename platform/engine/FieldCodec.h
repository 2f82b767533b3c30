#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumRange.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/JsonBounds.h"
#include "engine/KeyCode.h"
#include "engine/LoadContext.h"
#include "engine/NumberFormat.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Status.h"
#include "engine/TypeRegistry.h"

namespace engine {

// Reads one field value from JSON into a C++ member. Supported: bool, integers, enums (as
// integers; key codes by name), floating point, strings, vectors of any supported type, Ref<T> ({"ref":
// "<id>"}), std::shared_ptr<T> of assets (a resource path), EventList (a list of persistent calls) and
// structs registered with TypeRegistry::Struct.
template <class T, class = void>
struct FieldCodec {
    static Status Read(const nlohmann::json& j, T& out, LoadContext& context) {
        const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(T)));
        if (type == nullptr || type->GetKind() != TypeInfo::Kind::Struct) {
            return context.Error("field type is not registered");
        }
        if (!j.is_object()) {
            return context.Error("expected an object for " + type->Name());
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* field = type->FindField(it.key());
            if (field == nullptr) {
                return context.Error("unknown field '" + it.key() + "' of " + type->Name());
            }
            if (Status s = field->read(&out, it.value(), context); !s) {
                return s;
            }
        }
        return Status::Ok();
    }
};

template <>
struct FieldCodec<bool> {
    static Status Read(const nlohmann::json& j, bool& out, LoadContext& context) {
        if (!j.is_boolean()) {
            return context.Error("expected true or false");
        }
        out = j.get<bool>();
        return Status::Ok();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Status Read(const nlohmann::json& j, T& out, LoadContext& context) {
        if (!j.is_number_integer()) {
            return context.Error("expected an integer");
        }
        if (!JsonBounds::IntegerFits<T>(j)) {
            return context.Error("integer " + j.dump() + " is out of range");
        }
        out = j.get<T>();
        return Status::Ok();
    }
};

// Keys are written by their names ("F6", "Joystick1Button2"), as input scripts write them.
template <>
struct FieldCodec<KeyCode> {
    static Status Read(const nlohmann::json& j, KeyCode& out, LoadContext& context) {
        const std::optional<KeyCode> key =
            j.is_string() ? KeyCodeFromName(j.get<std::string>()) : std::nullopt;
        if (!key) {
            return context.Error("expected a key name, not " + j.dump());
        }
        out = *key;
        return Status::Ok();
    }
};

// The value must be one of the enumeration's (see EnumRange.h).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Status Read(const nlohmann::json& j, T& out, LoadContext& context) {
        using U = std::underlying_type_t<T>;
        if (!j.is_number_integer()) {
            return context.Error("expected an integer for an enumeration");
        }
        constexpr EnumRange<T> range = EnumRangeOf(T{});
        if (!JsonBounds::IntegerFits<U>(j) || j.get<U>() < static_cast<U>(range.first) ||
            j.get<U>() > static_cast<U>(range.last)) {
            return context.Error("value " + j.dump() + " is not one of the enumeration's (" +
                                 FormatInt(static_cast<std::int64_t>(range.first)) + " to " +
                                 FormatInt(static_cast<std::int64_t>(range.last)) + ")");
        }
        out = static_cast<T>(j.get<U>());
        return Status::Ok();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Status Read(const nlohmann::json& j, T& out, LoadContext& context) {
        if (!j.is_number()) {
            return context.Error("expected a number");
        }
        out = j.get<T>();
        return Status::Ok();
    }
};

template <>
struct FieldCodec<std::string> {
    static Status Read(const nlohmann::json& j, std::string& out, LoadContext& context) {
        if (!j.is_string()) {
            return context.Error("expected a string");
        }
        out = j.get<std::string>();
        return Status::Ok();
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Status Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& context) {
        if (!j.is_array()) {
            return context.Error("expected a list");
        }
        // Sized first so that deferred references point at elements that no longer move.
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (Status s = FieldCodec<T>::Read(j[i], out[i], context); !s) {
                return s;
            }
        }
        return Status::Ok();
    }
};

// Reads {"ref": "<id>"} (or null) and returns the id; empty for null.
Status ReadReferenceId(const nlohmann::json& j, std::string& id, LoadContext& context);
// The object itself when it is a T, else (for components) the first T on that game object.
template <class T>
T* ReferencedAs(Object* object) {
    if (T* t = dynamic_cast<T*>(object)) {
        return t;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            return go->GetComponent<T>();
        }
    }
    return nullptr;
}

template <class T>
struct FieldCodec<Ref<T>> {
    static Status Read(const nlohmann::json& j, Ref<T>& out, LoadContext& context) {
        std::string id;
        if (Status s = ReadReferenceId(j, id, context); !s) {
            return s;
        }
        out.Reset();
        if (!id.empty()) {
            context.Defer(std::move(id), [&out](Object* o) {
                T* t = ReferencedAs<T>(o);
                out = t;
                return t != nullptr;
            });
        }
        return Status::Ok();
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static Status Read(const nlohmann::json& j, std::shared_ptr<T>& out, LoadContext& context) {
        if (j.is_null()) {
            out.reset();
            return Status::Ok();
        }
        if (!j.is_string()) {
            return context.Error("expected a resource path");
        }
        out = Resources::Load<T>(j.get<std::string>());
        if (out == nullptr) {
            return context.Error("no resource '" + j.get<std::string>() + "' of the expected type");
        }
        return Status::Ok();
    }
};

// Reads one persistent call: {"target": {"ref": "<id>"}, "op": "<operation>", "arg": <value>,
// "dynamic": <bool>}; the argument may name an asset, {"asset": "<resource path>"}.
Status ReadPersistentCall(const nlohmann::json& j, PersistentCall& out, LoadContext& context);

template <class... Args>
struct FieldCodec<EventList<Args...>> {
    static Status Read(const nlohmann::json& j, EventList<Args...>& out, LoadContext& context) {
        if (!j.is_array()) {
            return context.Error("expected a list of listeners");
        }
        auto& calls = out.PersistentCalls();
        calls.clear();
        calls.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (Status s = ReadPersistentCall(j[i], calls[i], context); !s) {
                return s;
            }
        }
        return Status::Ok();
    }
};

}  // namespace engine
