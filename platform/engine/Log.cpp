/*
 * Turns each message into an entry, stamps it with time and frame, formats it once and hands entry
 * and line to standard error and then to the registered sinks. The level shortcuts all go through
 * Write. One mutex guards the shared settings and the sink list, and it is held while the sinks
 * run, so lines reach every sink in the same order.
 */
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

// Built on first use, so logging also works from the initialisers of other static objects.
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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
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

namespace {

// Messages carry texts and names from content and stored files: a line break or a terminal control
// character in them would start a forged line or garble the terminal, so each entry stays one line.
void AppendEscaped(std::string& line, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below; as
        // unsigned they pass, which leaves UTF-8 text unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else {
            line += "\\x";
            // High digit first: the escape character 0x1b is written as \x1b.
            line += kHex[byte >> 4];
            line += kHex[byte & 0xf];
        }
    }
}

}  // namespace

std::string Log::Format(const LogEntry& entry) {
    std::string line = "t=" + FormatFixed(entry.time, 3) + " f=" + FormatInt(entry.frame) + " ";
    line += LogLevelName(entry.level);
    line += ": ";
    AppendEscaped(line, entry.message);
    // The name is escaped as well, since it may hold line breaks just like the message.
    if (!entry.context.empty()) {
        line += " (object ";
        AppendEscaped(line, entry.context);
        line += ")";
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
    // The mutex is not recursive, so a sink or time source must not call back into Log functions
    // that lock it. Stamping under the lock keeps the stamps in the order of the lines.
    std::lock_guard lock(state.mutex);
    // With no source installed, time and frame stay 0.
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
    // A sink added twice receives each line twice.
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Drops every occurrence of the sink. As this waits for the lock, no Write is still using the
    // sink once the call returns, and it can then be destroyed.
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
