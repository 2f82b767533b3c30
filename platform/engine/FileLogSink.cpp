#include "engine/FileLogSink.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {

FileLogSink::~FileLogSink() {
    if (file_ != nullptr) {
        Log::RemoveSink(this);
        std::fclose(file_);
    }
}

Status FileLogSink::Open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return Status::Error("cannot open log file '" + path + "': " + std::strerror(errno));
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    } else {
        Log::AddSink(this);
    }
    file_ = file;
    return Status::Ok();
}

void FileLogSink::Write(const LogEntry&, const std::string& line) {
    if (file_ == nullptr) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace engine
