#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Values under unique string keys, held in one array sorted by key. The key store holds a few dozen keys
// that change rarely and is copied whole on every save and load, so one block copied at once beats a node
// per key; a new key costs a move of the entries after it.
template <typename Value>
class KeyedValues {
public:
    using Entry = std::pair<std::string, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    KeyedValues() = default;
    // A key given twice keeps its first value, as a map built from the same list does.
    KeyedValues(std::initializer_list<Entry> entries) {
        Loader loader;
        for (const Entry& entry : entries) {
            loader.Add(entry.first, entry.second);
        }
        *this = std::move(loader).Finish([](const std::string&) {});
    }

    // Fills the values from a stored list, in the list's order. A list already sorted by key, as this
    // system writes them, is taken as it is; any other is sorted once at the end.
    class Loader {
    public:
        template <typename Key, typename... Args>
        void Add(Key&& key, Args&&... value) {
            increasing_ = increasing_ && (entries_.empty() || entries_.back().first < key);
            entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                                  std::forward_as_tuple(std::forward<Args>(value)...));
        }
        // A repeated key keeps its first value in the list and is handed to `onRepeat` once for each later
        // one, in key order.
        template <typename OnRepeat>
        KeyedValues Finish(OnRepeat&& onRepeat) && {
            KeyedValues values;
            values.entries_ = std::move(entries_);
            if (!increasing_) {
                values.SortKeepingFirst(onRepeat);
            }
            return values;
        }

    private:
        std::vector<Entry> entries_;
        bool increasing_ = true;
    };

    // The value under `key`, added as a default value when absent.
    Value& operator[](std::string_view key) {
        const auto place = LowerBound(key);
        if (place != entries_.end() && place->first == key) {
            return place->second;
        }
        return entries_.emplace(place, std::string(key), Value{})->second;
    }
    // The value under `key`; std::out_of_range when absent.
    const Value& at(std::string_view key) const {
        const const_iterator found = find(key);
        if (found == entries_.end()) {
            throw std::out_of_range("no value under the key \"" + std::string(key) + "\"");
        }
        return found->second;
    }
    const_iterator find(std::string_view key) const {
        const const_iterator place = LowerBound(key);
        return place != entries_.end() && place->first == key ? place : entries_.end();
    }
    bool contains(std::string_view key) const { return find(key) != entries_.end(); }
    std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
    // The number of entries removed: 1 or 0.
    std::size_t erase(std::string_view key) {
        const auto place = LowerBound(key);
        if (place == entries_.end() || place->first != key) {
            return 0;
        }
        entries_.erase(place);
        return 1;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const KeyedValues&) const = default;

private:
    template <typename OnRepeat>
    void SortKeepingFirst(OnRepeat& onRepeat) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        auto kept = entries_.begin();
        for (auto entry = std::next(kept); entry != entries_.end(); ++entry) {
            if (entry->first == kept->first) {
                onRepeat(entry->first);
            } else if (++kept != entry) {
                *kept = std::move(*entry);
            }
        }
        entries_.erase(std::next(kept), entries_.end());
    }

    typename std::vector<Entry>::iterator LowerBound(std::string_view key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& entry, std::string_view k) { return entry.first < k; });
    }
    const_iterator LowerBound(std::string_view key) const {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& entry, std::string_view k) { return entry.first < k; });
    }

    std::vector<Entry> entries_;
};
