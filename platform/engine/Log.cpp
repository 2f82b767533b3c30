#include "engine/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/StderrLogSink.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    StderrLogSink stderrSink;
    bool stderrEnabled = true;
    Log::TimeSource timeSource = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Assert:
            return "Assert";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Info";
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Exception(std::string_view message, const Object* context) {
    Write(LogLevel::Exception, message, context);
}

std::string Log::Format(const LogEntry& entry) {
    std::string line = "t=" + FormatFixed(entry.time, 3) + " f=" + FormatInt(entry.frame) + " ";
    line += LogLevelName(entry.level);
    line += ": ";
    line += entry.message;
    if (!entry.context.empty()) {
        line += " (object " + entry.context + ")";
    }
    return line;
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    LogEntry entry;
    entry.level = level;
    entry.message = std::string(message);
    if (context != nullptr) {
        entry.context = std::string(context->Name());
    }
    std::lock_guard lock(state.mutex);
    if (state.timeSource != nullptr) {
        state.timeSource(entry.time, entry.frame);
    }
    const std::string line = Format(entry);
    if (state.stderrEnabled) {
        state.stderrSink.Write(entry, line);
    }
    for (LogSink* sink : state.sinks) {
        sink->Write(entry, line);
    }
}

void Log::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

void Log::SetTimeSource(TimeSource source) {
    std::lock_guard lock(State().mutex);
    State().timeSource = source;
}

}  // namespace engine
