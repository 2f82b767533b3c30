#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The movie manager's end-of-movie call-back: handlers added under their owner's key, possibly more than
// once. A call runs every registration present when it begins, in registration order; a handler may
// remove registrations meanwhile, which changes only the next call.
class MovieEndedCallback {
public:
    using Key = std::uint64_t;

    void Add(Key owner, std::function<void()> handler) { handlers_.emplace_back(owner, std::move(handler)); }
    // Removes the owner's latest registration; nothing when it has none.
    void Remove(Key owner) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->first == owner) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    std::size_t Count(Key owner) const {
        std::size_t count = 0;
        for (const auto& entry : handlers_) {
            count += entry.first == owner ? 1 : 0;
        }
        return count;
    }
    void Invoke() {
        const std::vector<std::pair<Key, std::function<void()>>> present = handlers_;
        for (const auto& entry : present) {
            entry.second();
        }
    }

private:
    std::vector<std::pair<Key, std::function<void()>>> handlers_;
};
