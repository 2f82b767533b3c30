#include <cstdint>
#include <cstdlib>
#include <span>

#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

// Any input either fails with a message or decodes to a graph that writes back to exactly
// the bytes it was read from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto result = serialization::NrbfReader::Read(
        bytes, serialization::NrbfReadOptions{serialization::NrbfAllowList::Any()});
    if (!result.ok()) {
        if (result.error.empty() || result.errorOffset > size) {
            std::abort();
        }
        return 0;
    }
    auto written = serialization::NrbfWriter::Write(*result.graph);
    if (!written.ok() || written.bytes.size() != result.bytesRead ||
        !std::equal(written.bytes.begin(), written.bytes.end(), bytes.begin())) {
        std::abort();
    }
    return 0;
}
