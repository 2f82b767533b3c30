#pragma once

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
    // The outermost invoke copies into storage kept between invokes, so that the framework's per-frame
    // input queries allocate nothing; a nested invoke takes a copy of its own.
    R Invoke(Args... args) const {
        if (invoking_) {
            const auto snapshot = entries_;
            return InvokeAll(snapshot, args...);
        }
        invoking_ = true;
        snapshot_ = entries_;
        struct Done {
            const InputDelegate& self;
            ~Done() {
                self.snapshot_.clear();
                self.invoking_ = false;
            }
        } done{*this};
        return InvokeAll(snapshot_, args...);
    }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<Function> function;
    };

    template <class List>
    static R InvokeAll(const List& entries, Args... args) {
        R result{};
        for (const auto& entry : entries) {
            result = (*entry.function)(args...);
        }
        return result;
    }

    std::vector<Entry> entries_;
    mutable std::vector<Entry> snapshot_;
    mutable bool invoking_ = false;
    Handle lastHandle_ = 0;
};

}  // namespace adventure
