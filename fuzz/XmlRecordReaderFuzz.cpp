#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "serialization/XmlRecordReader.h"
#include "serialization/XmlRecordWriter.h"

// Any text either fails with a message or reads to a tree that, written and read again,
// gives the same tree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = serialization::XmlRecordReader::Read(text);
    if (!result.ok()) {
        if (result.error.empty()) {
            std::abort();
        }
        return 0;
    }
    auto again = serialization::XmlRecordReader::Read(serialization::XmlRecordWriter::Write(*result.root));
    if (!again.ok() || again.root->Children() != result.root->Children()) {
        std::abort();
    }
    return 0;
}
