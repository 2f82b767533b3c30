/*
 * Keeps the process-wide table of reflected types, found either by registered name or by C++ type.
 * Add creates or reuses an entry, and the lookups return null for what was never registered.
 * Entries are not removed, so pointers to them can be kept by builders and derived types.
 */
#include "engine/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/TypeListing.h"

namespace engine {

namespace {

// Together with std::equal_to<>, the is_transparent mark lets find take a string_view without
// building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
    // Owns the entries; byType only points at them, which works because each TypeInfo sits in its
    // own allocation and stays put when the map grows.
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // Registrations refused for a name another type holds: their builders fill these and nothing reads them.
    std::vector<std::unique_ptr<TypeInfo>> refused;
};

Registry& State() {
    // Built on first use, so a registration that runs during static initialization cannot come
    // before the table exists.
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo& TypeRegistry::Add(std::string name, TypeInfo::Kind kind, std::type_index type) {
    Registry& r = State();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) {
        // The name is copied into the entry here and moved into the key only afterwards.
        auto info = std::make_unique<TypeInfo>(name, kind, type);
        it = r.byName.emplace(std::move(name), std::move(info)).first;
    } else if (it->second->Type() != type) {
        // The first type keeps the name: mapping a second type onto its fields would read the wrong memory.
        Log::Error("TypeRegistry: the type name " + name + " is already registered for another type");
        // The caller still gets a usable entry, so its chained calls work, but it is in neither
        // map and no lookup returns it.
        return *r.refused.emplace_back(std::make_unique<TypeInfo>(std::move(name), kind, type));
    }
    // A type registered under two names keeps both; lookup by type gives the latest.
    r.byType[type] = it->second.get();
    return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = State();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& r = State();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object& object) {
    // typeid gives the run-time type, matched exactly: an unregistered subclass finds nothing, not
    // its base's entry.
    return Find(std::type_index(typeid(object)));
}

std::vector<std::string> RegisteredTypeNames(TypeInfo::Kind kind) {
    std::vector<std::string> names;
    for (const auto& [name, info] : State().byName) {
        if (info->GetKind() == kind) {
            names.push_back(name);
        }
    }
    // The map's iteration order is unspecified, so sorting is what makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
