#pragma once

#include <cstdint>
#include <string>

namespace VTL_123 {

// Why an analysis ended: the kind the caller may tell apart, a message, and the stream
// position the error was met at.
struct StreamAnalysisError {
    enum class Kind { UnknownRecordType, NotImplemented, EndOfStream, Format };

    Kind kind = Kind::Format;
    std::string message;
    std::int64_t position = 0;
};

}  // namespace VTL_123
