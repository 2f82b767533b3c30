#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

namespace {

// The offset a read error names at its end (" at offset N"), or nothing.
bool OffsetWithin(std::string_view message, std::size_t size) {
    constexpr std::string_view kAt = " at offset ";
    const auto at = message.rfind(kAt);
    if (at == std::string_view::npos) {
        return false;
    }
    std::size_t offset = 0;
    const auto digits = message.substr(at + kAt.size());
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    return ec == std::errc() && end == digits.data() + digits.size() && offset <= size;
}

}  // namespace

// Any input either fails with a message that names an offset inside it or decodes to a graph that writes
// back to exactly the bytes it was read from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto result = serialization::NrbfReader::Read(
        bytes, serialization::NrbfReadOptions{serialization::NrbfAllowList::Any()});
    if (!result) {
        if (!OffsetWithin(result.Message(), size)) {
            std::abort();
        }
        return 0;
    }
    auto written = serialization::NrbfWriter::Write(result->graph);
    if (!written || written->size() != result->bytesRead ||
        !std::equal(written->begin(), written->end(), bytes.begin())) {
        std::abort();
    }
    return 0;
}
