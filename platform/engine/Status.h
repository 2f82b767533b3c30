#pragma once

#include <string>
#include <utility>

namespace engine {

// Outcome of an operation that can fail: success, or an error with a message that names what failed.
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool IsOk() const { return !failed_; }
    explicit operator bool() const { return !failed_; }
    const std::string& Message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};

}  // namespace engine
