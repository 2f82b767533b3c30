#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "engine/Status.h"
#include "engine/Value.h"

namespace engine {

class Asset;
class Component;
class LoadContext;

// A field that data can set. owner is the Object* of an object type, or the address of a struct.
struct FieldInfo {
    std::string name;
    std::function<Status(void* owner, const nlohmann::json& value, LoadContext& context)> read;
};

// An operation that scene data can bind to an event list (no argument or one).
struct OperationInfo {
    std::string name;
    int arity = 0;
    std::function<bool(Object& target, const Value& argument)> invoke;
};

using RoutineFactory = std::function<Routine(Component&)>;

// What the registry knows of one type: its name, its base, fields, operations and routines.
class TypeInfo {
public:
    enum class Kind { Component, Asset, Struct, GameObject };

    TypeInfo(std::string name, Kind kind, std::type_index type);

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    std::type_index Type() const { return type_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const;

    // Looked up along the base chain.
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    const RoutineFactory* FindRoutine(std::string_view name) const;

    std::unique_ptr<Component> CreateComponent() const;
    std::shared_ptr<Asset> CreateAsset() const;

    void SetBase(const TypeInfo* base) { base_ = base; }
    void AddField(FieldInfo field);
    void AddOperation(OperationInfo operation);
    void AddRoutine(std::string name, RoutineFactory factory);
    void SetComponentFactory(std::function<std::unique_ptr<Component>()> factory);
    void SetAssetFactory(std::function<std::shared_ptr<Asset>()> factory);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;
    template <class V>
    const V* FindAlongBases(Map<V> TypeInfo::*map, std::string_view name) const;

    std::string name_;
    Kind kind_;
    std::type_index type_;
    const TypeInfo* base_ = nullptr;
    Map<FieldInfo> fields_;
    Map<OperationInfo> operations_;
    Map<RoutineFactory> routines_;
    std::function<std::unique_ptr<Component>()> componentFactory_;
    std::function<std::shared_ptr<Asset>()> assetFactory_;
};

}  // namespace engine
