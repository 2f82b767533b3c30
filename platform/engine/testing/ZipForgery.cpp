/*
 * Rewrites the declared size of one zip entry in place. It finds the entry's central directory
 * record by signature and name, follows the offset there to the local header, and overwrites four
 * bytes in each, so the archive's length and offsets stay as they were.
 */
#include "engine/testing/ZipForgery.h"

#include <cstring>

namespace engine::testing {

namespace {

std::uint16_t Read16(const std::string& bytes, std::size_t at) {
    // The casts stop bytes from 0x80 up being sign-extended; bytes 34 12 (hex) read as 0x1234.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    return Read16(bytes, at) | static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16;
}

void Write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

}  // namespace

bool DeclareZipEntrySize(std::string& bytes, std::string_view entry, std::uint32_t size) {
    // Central directory records: signature, ..., uncompressed size at 24, name length at 28, local header
    // offset at 42, name at 46. Local headers: uncompressed size at 22, name at 30.
    constexpr std::string_view kCentral("PK\x01\x02", 4);
    for (std::size_t at = bytes.find(kCentral); at != std::string::npos; at = bytes.find(kCentral, at + 4)) {
        if (at + 46 > bytes.size()) {
            // Later matches lie even nearer the end, so none could fit.
            break;
        }
        const std::uint16_t nameLength = Read16(bytes, at + 28);
        if (at + 46 + nameLength > bytes.size() ||
            std::string_view(bytes).substr(at + 46, nameLength) != entry) {
            continue;
        }
        const std::uint32_t local = Read32(bytes, at + 42);
        if (local + 30 > bytes.size()) {
            return false;
        }
        // Nothing is written before this point, so a false return leaves the bytes unchanged.
        Write32(bytes, at + 24, size);
        Write32(bytes, local + 22, size);
        return true;
    }
    return false;
}

}  // namespace engine::testing
