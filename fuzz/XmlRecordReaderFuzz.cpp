#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "serialization/XmlRecordReader.h"
#include "serialization/XmlRecordWriter.h"

// Any text either fails with a message or reads to a tree that, written and read again, gives the same
// tree: the same text and the same elements (the writer puts its own namespace declarations on the root).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = serialization::XmlRecordReader::Read(text);
    if (!result) {
        if (result.Message().empty()) {
            std::abort();
        }
        return 0;
    }
    auto again = serialization::XmlRecordReader::Read(serialization::XmlRecordWriter::Write(*result));
    if (!again || again->Name() != result->Name() || again->Text() != result->Text() ||
        again->Children() != result->Children()) {
        std::abort();
    }
    return 0;
}
