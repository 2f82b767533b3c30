#pragma once

#include <cstdio>
#include <string>

#include "engine/LogSink.h"
#include "engine/Status.h"

namespace engine {

// Appends every line to a file, flushed per line so that a crash keeps what was logged. The first line
// that cannot be written (a full disk) is reported on standard error, and the file is written no more.
class FileLogSink final : public LogSink {
public:
    FileLogSink() = default;
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    // Creates or truncates the file and registers the sink with the log.
    Status Open(const std::string& path);
    void Write(const LogEntry& entry, const std::string& line) override;

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace engine
