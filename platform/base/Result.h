#pragma once

#include <optional>
#include <string>
#include <utility>

namespace base {

// Why an operation failed, in words that name what failed. It converts to a Result of any value type, so
// a function returns `base::Error("...")` whatever it would have given.
struct Error {
    explicit Error(std::string text) : message(std::move(text)) {}
    std::string message;
};

// The value of an operation that can fail, or the message of its failure: the value-carrying partner of
// engine::Status, used wherever a value or an error comes back (files, bundles, stored formats).
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : message_(std::move(error.message)) {}

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    // The failure's message; empty on success.
    const std::string& Message() const { return message_; }

    // Only on success.
    T& Value() & { return *value_; }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }

    template <class U>
    T ValueOr(U&& fallback) const& {
        return value_ ? *value_ : T(std::forward<U>(fallback));
    }

private:
    std::optional<T> value_;
    std::string message_;
};

}  // namespace base
