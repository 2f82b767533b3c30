#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Helpers that give the key store's dictionaries a serialisable pair form and two update
// shortcuts.
class DictionaryExtension {
public:
    // One dictionary entry in a form the record serializers can hold: key, then value.
    template <typename T, typename Q>
    struct SerializableKeyValuePair {
        T Key{};
        Q Value{};

        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(T key, Q value) : Key(std::move(key)), Value(std::move(value)) {}
        SerializableKeyValuePair(const std::pair<const T, Q>& entry)  // NOLINT: converts from an entry
            : Key(entry.first), Value(entry.second) {}

        // "SerializableKeyValuePair " + Key + " - " + Value.
        std::string ToString() const { return "SerializableKeyValuePair " + Text(Key) + " - " + Text(Value); }

        bool operator==(const SerializableKeyValuePair&) const = default;
    };

    // The value under `key`; when there is none, a default value is added under it first.
    template <typename Map>
    static typename Map::mapped_type& GetOrAdd(Map& dict, const typename Map::key_type& key) {
        return dict.try_emplace(key).first->second;
    }

    // True when `key` was added, false when its value was replaced.
    template <typename Map>
    static bool AddOrSet(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
        auto [it, added] = dict.try_emplace(key, value);
        if (!added) {
            it->second = std::move(value);
        }
        return added;
    }

    // One pair per entry, in the dictionary's enumeration order.
    template <typename Map>
    static std::vector<SerializableKeyValuePair<typename Map::key_type, typename Map::mapped_type>> ToArray(
        const Map& dict) {
        std::vector<SerializableKeyValuePair<typename Map::key_type, typename Map::mapped_type>> pairs;
        pairs.reserve(dict.size());
        for (const auto& entry : dict) {
            pairs.emplace_back(entry);
        }
        return pairs;
    }

    // A dictionary filled in array order; nothing when the array holds one key twice.
    template <typename T, typename Q, typename Map = std::map<T, Q>>
    static std::optional<Map> ToDictionary(const std::vector<SerializableKeyValuePair<T, Q>>& pairs) {
        Map dict;
        for (const auto& pair : pairs) {
            if (!dict.try_emplace(pair.Key, pair.Value).second) {
                return std::nullopt;
            }
        }
        return dict;
    }

private:
    template <typename V>
    static std::string Text(const V& value) {
        if constexpr (std::is_same_v<V, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
            return value.value_or(std::string());
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else {
            static_assert(std::is_integral_v<V>, "pairs are shown for text, integer and truth values");
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            return std::string(buffer, end);
        }
    }
};
