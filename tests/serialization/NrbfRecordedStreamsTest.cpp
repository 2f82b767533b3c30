#include <gtest/gtest.h>

#include "TestData.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

namespace serialization {
namespace {

using testing::ReadTestData;

struct RecordedStream {
    const char* file;
    std::size_t streamLength;
};

// Lengths up to and including the first MessageEnd; some files carry stale bytes after it.
constexpr RecordedStream kStreams[] = {
    {"primitives.dat", 352},
    {"primitive_arrays.dat", 889},
    {"binary_arrays.dat", 704},
    {"empty_string.dat", 158},
    {"game_data.dat", 2194},
    {"string_array.dat", 90},
    {"pdn_arraysSerialized.bin", 1836},
    {"pdn_imageRawNRBF.bin", 2983},
};

TEST(NrbfRecordedStreams, DecodeAndWriteBackByteIdentical) {
    for (const auto& stream : kStreams) {
        SCOPED_TRACE(stream.file);
        auto bytes = ReadTestData(std::string("nrbf/") + stream.file);
        if (!bytes) {
            GTEST_SKIP() << "recorded streams not found under " << VANTRELL_TESTDATA_DIR;
        }
        auto result = NrbfReader::Read(*bytes, NrbfReadOptions{NrbfAllowList::Any()});
        ASSERT_TRUE(result.ok()) << result.error << " at " << result.errorOffset;
        EXPECT_EQ(result.bytesRead, stream.streamLength);
        auto written = NrbfWriter::Write(*result.graph);
        ASSERT_TRUE(written.ok()) << written.error;
        const std::vector<std::uint8_t> expected(bytes->begin(), bytes->begin() + stream.streamLength);
        EXPECT_EQ(written.bytes, expected);
    }
}

}  // namespace
}  // namespace serialization
