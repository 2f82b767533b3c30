#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::testing {

// Gives an entry of the zip archive `bytes` another declared (uncompressed) size, in its local header and in
// the central directory alike, as a forged archive would; false when the archive holds no such entry.
bool DeclareZipEntrySize(std::string& bytes, std::string_view entry, std::uint32_t size);

}  // namespace engine::testing
