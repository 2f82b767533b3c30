#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/PersistentCall.h"

namespace engine {

// Identifies a listener added in code; 0 is "none".
using ListenerId = std::uint64_t;

// A list of listeners: those set in scene data (persistent calls), called first, then those added
// in code, each in the order added. Adding or removing a listener during an invoke is safe: a
// removed listener is not called again, an added one is called from the next invoke on.
template <class... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : listeners_) {
            if (entry.id == id) {
                entry.id = 0;
                holes_ = true;
            }
        }
        CompactIfIdle();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) {
            entry.id = 0;
        }
        holes_ = true;
        CompactIfIdle();
    }
    // Listeners added in code that are still registered.
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : listeners_) {
            count += entry.id != 0 ? 1 : 0;
        }
        return count;
    }
    std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

    void Invoke(Args... args) {
        Value eventArgument;
        if constexpr (sizeof...(Args) == 1) {
            ((eventArgument = ToValue(args)), ...);
        }
        for (const PersistentCall& call : persistent_) {
            call.Invoke(eventArgument);
        }
        struct InvokeScope {
            EventList& list;
            explicit InvokeScope(EventList& l) : list(l) { ++list.invoking_; }
            ~InvokeScope() {
                --list.invoking_;
                list.CompactIfIdle();
            }
        } scope(*this);
        // A deque keeps the running listener in place while listeners are added.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (listeners_[i].id != 0) {
                listeners_[i].listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    void CompactIfIdle() {
        if (invoking_ != 0 || !holes_) {
            return;
        }
        holes_ = false;
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<PersistentCall> persistent_;
    std::deque<Entry> listeners_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
