#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace adventure {

// An ordered list of callables that answers with the last one's result, the
// way the framework's input seams are fed: whoever attaches last decides.
// Add returns a handle by which exactly that callable is removed again.
template <class Signature>
class InputDelegate;

template <class R, class... Args>
class InputDelegate<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    using Handle = std::size_t;

    Handle Add(Function function) {
        const Handle handle = ++lastHandle_;
        entries_.push_back({handle, std::make_shared<Function>(std::move(function))});
        return handle;
    }

    bool Remove(Handle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->handle == handle) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    // Calls every callable in order; a callable may add or remove listeners
    // while it runs, which then take effect from the next invoke.
    // The copy of the usual few listeners sits on the stack, so that the framework's per-frame input
    // queries allocate nothing.
    R Invoke(Args... args) const {
        if (entries_.size() > kListenersOnStack) {
            const auto snapshot = entries_;
            R result{};
            for (const auto& entry : snapshot) {
                result = (*entry.function)(args...);
            }
            return result;
        }
        std::array<std::shared_ptr<Function>, kListenersOnStack> snapshot;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            snapshot[i] = entries_[i].function;
        }
        R result{};
        for (std::size_t i = 0; i < count; ++i) {
            result = (*snapshot[i])(args...);
        }
        return result;
    }

private:
    static constexpr std::size_t kListenersOnStack = 4;

    struct Entry {
        Handle handle;
        std::shared_ptr<Function> function;
    };
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
};

}  // namespace adventure
