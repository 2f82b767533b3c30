#pragma once

#include <string>
#include <string_view>

#include "engine/LogLevel.h"
#include "engine/LogSink.h"

namespace engine {

class Object;

// The engine log: one stable line format, written to every registered sink.
// Line format: "t=<seconds, 3 decimals> f=<frame> <Level>: <message>" and, with a
// context object, " (object <name>)" appended.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static std::string Format(const LogEntry& entry);

    // Sinks are not owned; a sink removes itself before it is destroyed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The standard-error sink is on by default.
    static void SetStderrEnabled(bool enabled);

    // Where the time stamp comes from; the runtime installs its clock.
    using TimeSource = void (*)(double& time, std::int64_t& frame);
    static void SetTimeSource(TimeSource source);
};

}  // namespace engine
