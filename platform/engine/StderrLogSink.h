#pragma once

#include "engine/LogSink.h"

namespace engine {

// Writes every line to standard error.
class StderrLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry, const std::string& line) override;
};

}  // namespace engine
