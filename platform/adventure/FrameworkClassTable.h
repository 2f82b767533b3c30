#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

namespace adventure {

// The classes of one polymorphic family of a copy (its actions, its menu elements) that data
// may name, by their full names ("Qv_Episode02.ActionMCWrapper"). Only classes registered
// here in code can be created; a name found in data that is not listed creates nothing.
template <class Base>
class FrameworkClassTable {
public:
    // Registers T under its full name, with its fields in the engine's registry; the builder
    // returned adds the fields (call Base<...>() first for the inherited ones).
    template <class T>
    static engine::TypeBuilder<T> Register(const std::string& fullName) {
        static_assert(std::is_base_of_v<Base, T>);
        Entries()[fullName] = [] { return std::unique_ptr<Base>(new T()); };
        return engine::TypeRegistry::Struct<T>(fullName);
    }

    static std::unique_ptr<Base> Create(std::string_view fullName) {
        const auto it = Entries().find(Resolve(fullName));
        return it == Entries().end() ? nullptr : it->second();
    }

    // Names stored under another prefix that the copy also takes as its own.
    static void AcceptPrefix(std::string alias, std::string prefix) {
        Aliases().emplace_back(std::move(alias), std::move(prefix));
    }

    // The registered name a stored name stands for.
    static std::string Resolve(std::string_view storedName) {
        for (const auto& [alias, prefix] : Aliases()) {
            if (storedName.substr(0, alias.size()) == alias) {
                return prefix + std::string(storedName.substr(alias.size()));
            }
        }
        return std::string(storedName);
    }

    static bool IsRegistered(std::string_view fullName) {
        return Entries().find(fullName) != Entries().end();
    }

private:
    static std::vector<std::pair<std::string, std::string>>& Aliases() {
        static std::vector<std::pair<std::string, std::string>> aliases;
        return aliases;
    }

    static std::map<std::string, std::function<std::unique_ptr<Base>()>, std::less<>>& Entries() {
        static std::map<std::string, std::function<std::unique_ptr<Base>()>, std::less<>> entries;
        return entries;
    }
};

}  // namespace adventure
