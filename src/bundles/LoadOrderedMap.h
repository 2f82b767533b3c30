#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

// A map from name to value that walks its entries in the order they were added, as the bundle runtime's
// tables must: bundles unload, and the dump lists them, in the order they were loaded. Lookup, insertion
// and removal take constant time; a name added again after its removal goes to the end.
template <class V>
class LoadOrderedMap {
    using Entries = std::list<std::pair<const std::string, V>>;

public:
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    LoadOrderedMap() = default;
    LoadOrderedMap(const LoadOrderedMap& other) : entries_(other.entries_) { Reindex(); }
    LoadOrderedMap& operator=(const LoadOrderedMap& other) {
        if (this != &other) {
            entries_ = other.entries_;
            Reindex();
        }
        return *this;
    }
    LoadOrderedMap(LoadOrderedMap&&) noexcept = default;
    LoadOrderedMap& operator=(LoadOrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::size_t count(const std::string& name) const { return index_.count(name); }

    iterator find(const std::string& name) {
        const auto at = index_.find(name);
        return at == index_.end() ? entries_.end() : at->second;
    }
    const_iterator find(const std::string& name) const {
        const auto at = index_.find(name);
        return at == index_.end() ? entries_.end() : const_iterator(at->second);
    }

    // The value of the name, added at the end with a default value when absent.
    V& operator[](const std::string& name) {
        if (const auto at = index_.find(name); at != index_.end()) {
            return at->second->second;
        }
        entries_.emplace_back(name, V{});
        index_.emplace(name, std::prev(entries_.end()));
        return entries_.back().second;
    }

    std::size_t erase(const std::string& name) {
        const auto at = index_.find(name);
        if (at == index_.end()) {
            return 0;
        }
        entries_.erase(at->second);
        index_.erase(at);
        return 1;
    }
    void erase(iterator at) {
        index_.erase(at->first);
        entries_.erase(at);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

private:
    void Reindex() {
        index_.clear();
        for (auto at = entries_.begin(); at != entries_.end(); ++at) {
            index_.emplace(at->first, at);
        }
    }

    Entries entries_;
    std::unordered_map<std::string, iterator> index_;
};
