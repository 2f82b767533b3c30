#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/LogSink.h"

namespace engine {

// Collects log lines while it lives, so that a test can assert an exact logged text.
class LogCapture final : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry, const std::string& line) override;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Exact message at exactly this level.
    bool Has(LogLevel level, std::string_view message) const;
    std::size_t Count(LogLevel level, std::string_view message) const;
    // Any level, message containing the text.
    bool Contains(std::string_view text) const;
    std::size_t CountAt(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace engine
