#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SafeEventListener.h"
#include "core/SafeEventMessages.h"

namespace Brindlemark {

// Typed event with zero to four arguments: unique listeners called in the order they were added, misuse
// reported to the log instead of failing.
template <typename... Args>
class SafeEvent {
    static_assert(sizeof...(Args) <= 4, "a typed event carries at most four arguments");

public:
    using Listener = SafeEventListener<Args...>;

    void AddListener(const Listener& listener) {
        if (_listeners.contains(listener)) {
            SafeEventMessages::Report_ListenerExists();
            return;
        }
        auto chain = std::make_shared<std::vector<Listener>>();
        if (_onEvent) {
            chain->reserve(_onEvent->size() + 1);
            *chain = *_onEvent;
        }
        chain->push_back(listener);
        _onEvent = std::move(chain);
        _listeners.insert(listener);
    }

    void RemoveListener(const Listener& listener) {
        if (!_listeners.contains(listener)) {
            SafeEventMessages::Report_ListenerDoesNotExist();
            return;
        }
        auto chain = std::make_shared<std::vector<Listener>>();
        chain->reserve(_onEvent->size());
        for (const Listener& held : *_onEvent) {
            if (!(held == listener)) {
                chain->push_back(held);
            }
        }
        _listeners.erase(listener);
        if (chain->empty()) {
            _onEvent.reset();
        } else {
            _onEvent = std::move(chain);
        }
    }

    // Calls the chain as it stands now: listeners added or removed meanwhile take effect from the next
    // invoke. A listener's exception ends the invoke and reaches the caller.
    void Invoke(Args... args) const {
        if (!_onEvent || _listeners.empty()) {
            SafeEventMessages::Report_EmptyEventInvoke();
            return;
        }
        const std::shared_ptr<const std::vector<Listener>> chain = _onEvent;
        for (const Listener& listener : *chain) {
            listener(args...);
        }
    }

    bool HasListener(const Listener& listener) const { return _listeners.contains(listener); }

    int GetListenerCount() const { return static_cast<int>(_listeners.size()); }

    bool IsEmpty() const { return GetListenerCount() == 0; }

    void ClearDelegate() {
        _onEvent.reset();
        _listeners.clear();
    }

private:
    std::shared_ptr<const std::vector<Listener>> _onEvent;
    std::unordered_set<Listener, typename Listener::Hash> _listeners;
};

}  // namespace Brindlemark
