#pragma once

#include <cstddef>

namespace serialization::testing {

struct RecordedStream {
    const char* file;
    // Up to and including the first MessageEnd; some files carry stale bytes after it.
    std::size_t streamLength;
};

// The recorded streams under nrbf/ of the test data.
inline constexpr RecordedStream kRecordedStreams[] = {
    {"primitives.dat", 352},
    {"primitive_arrays.dat", 889},
    {"binary_arrays.dat", 704},
    {"empty_string.dat", 158},
    {"game_data.dat", 2194},
    {"string_array.dat", 90},
    {"pdn_arraysSerialized.bin", 1836},
    {"pdn_imageRawNRBF.bin", 2983},
};

}  // namespace serialization::testing
