/*
 * Sends log lines to a file through C stdio. An open file_ also means that the sink is registered
 * with the log: Open adds it once, and the destructor removes it only then. After a failed write
 * the sink stays registered but ignores lines until Open succeeds again.
 */
#include "engine/FileLogSink.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {

FileLogSink::~FileLogSink() {
    if (file_ != nullptr) {
        // Unregistered before the close, so that the log no longer holds this sink once its file
        // is gone.
        Log::RemoveSink(this);
        std::fclose(file_);
    }
}

Status FileLogSink::Open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return Status::Error("cannot open log file '" + path + "': " + std::strerror(errno));
    }
    // The new file is already open here, so a failed Open leaves the old one in use.
    if (file_ != nullptr) {
        std::fclose(file_);
    } else {
        Log::AddSink(this);
    }
    file_ = file;
    path_ = path;
    failed_ = false;
    return Status::Ok();
}

void FileLogSink::Write(const LogEntry& entry, const std::string& line) {
    if (file_ == nullptr || failed_) {
        return;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (written) {
        return;
    }
    // Told on standard error, which every line also reaches: the log itself is busy with this line.
    failed_ = true;
    LogEntry report;
    report.level = LogLevel::Error;
    report.time = entry.time;
    report.frame = entry.frame;
    report.message = "cannot write log file '" + path_ + "': " + std::strerror(errno) +
                     "; the lines from here on are not in it";
    const std::string reportLine = Log::Format(report) + "\n";
    std::fwrite(reportLine.data(), 1, reportLine.size(), stderr);
    std::fflush(stderr);
}

}  // namespace engine
