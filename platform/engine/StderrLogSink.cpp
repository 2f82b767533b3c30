/*
 * Writes each finished line and a newline to stderr, ignoring the entry.
 */
#include "engine/StderrLogSink.h"

#include <cstdio>

namespace engine {

void StderrLogSink::Write(const LogEntry&, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace engine
