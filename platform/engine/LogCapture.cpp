/*
 * Registers itself as a log sink for its whole lifetime and stores a copy of each entry, which the
 * queries then search.
 */
#include "engine/LogCapture.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

LogCapture::LogCapture() {
    Log::AddSink(this);
}

LogCapture::~LogCapture() {
    // Log keeps a bare pointer, which would dangle without this.
    Log::RemoveSink(this);
}

void LogCapture::Write(const LogEntry& entry, const std::string&) {
    // Keeps the entry and drops the formatted line, so queries compare with the raw message,
    // before escaping and without time or object name.
    entries_.push_back(entry);
}

bool LogCapture::Has(LogLevel level, std::string_view message) const {
    return Count(level, message) > 0;
}

std::size_t LogCapture::Count(LogLevel level, std::string_view message) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message == message;
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    // An empty text matches as soon as one entry exists.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::CountAt(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
