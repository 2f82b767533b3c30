#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

// The registry of reflected types: components, data assets and plain structs used as fields.
// Each type registers once, next to its definition, before any data naming it is read:
//   TypeRegistry::Component<Fader>("Fader").Field("duration", &Fader::duration).Operation("Play",
//   &Fader::Play);
// Registering a name again adds to the existing entry. Registration code includes
// "engine/TypeBuilder.h", which completes the builder.
class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Component(std::string name);
    template <class T>
    static TypeBuilder<T> Asset(std::string name);
    template <class T>
    static TypeBuilder<T> Struct(std::string name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // The most derived registered type of the object; nothing when its type is not registered.
    static const TypeInfo* Of(const Object& object);

    static TypeInfo& Add(std::string name, TypeInfo::Kind kind, std::type_index type);
};

}  // namespace engine

template <class T>
engine::TypeBuilder<T> engine::TypeRegistry::Component(std::string name) {
    TypeInfo& info = Add(std::move(name), TypeInfo::Kind::Component, std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.SetComponentFactory([] { return std::unique_ptr<engine::Component>(new T()); });
    }
    return TypeBuilder<T>(info);
}

template <class T>
engine::TypeBuilder<T> engine::TypeRegistry::Asset(std::string name) {
    TypeInfo& info = Add(std::move(name), TypeInfo::Kind::Asset, std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.SetAssetFactory([] { return std::shared_ptr<engine::Asset>(std::make_shared<T>()); });
    }
    return TypeBuilder<T>(info);
}

template <class T>
engine::TypeBuilder<T> engine::TypeRegistry::Struct(std::string name) {
    return TypeBuilder<T>(Add(std::move(name), TypeInfo::Kind::Struct, std::type_index(typeid(T))));
}
