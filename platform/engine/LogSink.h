#pragma once

#include <cstdint>
#include <string>

#include "engine/LogLevel.h"

namespace engine {

// One line of the log as the sinks receive it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // name of the object the line is about; empty when none
    double time = 0.0;    // unscaled seconds since start
    std::int64_t frame = 0;
};

// Receives every log line; sinks are registered with Log::AddSink.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry, const std::string& line) = 0;
};

}  // namespace engine
