#pragma once

#include <string_view>

namespace engine {

// Severity of a log line; the order is the order of importance.
enum class LogLevel { Info, Warning, Error, Assert, Exception };

std::string_view LogLevelName(LogLevel level);

}  // namespace engine
