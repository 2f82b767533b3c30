/*
 * Stores what can be done with one reflected type and answers lookups by name. Registration fills
 * the maps and factories; afterwards a lookup starts at the type itself and follows the base
 * pointers until a name matches. The base is not owned, so its TypeInfo must outlive this one.
 */
#include "engine/TypeInfo.h"

#include "engine/Asset.h"
#include "engine/Component.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, Kind kind, std::type_index type)
    : name_(std::move(name)), kind_(kind), type_(type) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, starting with this one, so a type counts as its own base.
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

template <class V>
const V* TypeInfo::FindAlongBases(Map<V> TypeInfo::*map, std::string_view name) const {
    // The nearest match wins: a name registered on the derived type hides the same name on its
    // base. The returned pointer refers into the map and lasts as long as the entry does.
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        const Map<V>& m = t->*map;
        if (auto it = m.find(name); it != m.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindAlongBases(&TypeInfo::fields_, name);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    return FindAlongBases(&TypeInfo::operations_, name);
}

const RoutineFactory* TypeInfo::FindRoutine(std::string_view name) const {
    return FindAlongBases(&TypeInfo::routines_, name);
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    // Null when no factory was set, as for an abstract type or one of another kind.
    return componentFactory_ ? componentFactory_() : nullptr;
}

std::shared_ptr<Asset> TypeInfo::CreateAsset() const {
    return assetFactory_ ? assetFactory_() : nullptr;
}

void TypeInfo::AddField(FieldInfo field) {
    // The key is copied out first because the field, name included, is moved into the map. Adding
    // a name again replaces the earlier entry.
    std::string key = field.name;
    fields_.insert_or_assign(std::move(key), std::move(field));
}

void TypeInfo::AddOperation(OperationInfo operation) {
    std::string key = operation.name;
    operations_.insert_or_assign(std::move(key), std::move(operation));
}

void TypeInfo::AddRoutine(std::string name, RoutineFactory factory) {
    // As with fields and operations, the last registration of a name wins.
    routines_.insert_or_assign(std::move(name), std::move(factory));
}

void TypeInfo::SetComponentFactory(std::function<std::unique_ptr<Component>()> factory) {
    componentFactory_ = std::move(factory);
}

void TypeInfo::SetAssetFactory(std::function<std::shared_ptr<Asset>()> factory) {
    assetFactory_ = std::move(factory);
}

}  // namespace engine
