#include "serialization/Base64.h"

#include <array>
#include <cstring>

namespace serialization {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    for (std::uint8_t i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

// Two output characters for each 12-bit half of a 3-byte group, so a group costs two lookups.
struct PairTable {
    char pairs[4096][2];
};

constexpr PairTable MakePairTable() {
    PairTable table{};
    for (int i = 0; i < 4096; ++i) {
        table.pairs[i][0] = kAlphabet[i >> 6];
        table.pairs[i][1] = kAlphabet[i & 0x3F];
    }
    return table;
}

constexpr PairTable kPairs = MakePairTable();

// Encodes whole groups; returns the end of the output.
char* EncodeGroups(const std::uint8_t* data, std::size_t groups, char* dst) {
    for (std::size_t g = 0; g < groups; ++g, data += 3, dst += 4) {
        const std::uint32_t group = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
        std::memcpy(dst, kPairs.pairs[group >> 12], 2);
        std::memcpy(dst + 2, kPairs.pairs[group & 0xFFF], 2);
    }
    return dst;
}

// The last, partial group of one or two bytes, padded.
void EncodeTail(const std::uint8_t* data, std::size_t rest, char* dst) {
    const std::uint32_t group =
        (std::uint32_t{data[0]} << 16) | (rest == 2 ? std::uint32_t{data[1]} << 8 : 0);
    dst[0] = kAlphabet[(group >> 18) & 0x3F];
    dst[1] = kAlphabet[(group >> 12) & 0x3F];
    dst[2] = rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    dst[3] = '=';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    const std::span<const std::uint8_t> pieces[] = {bytes};
    return EncodePieces(pieces);
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Base64::EncodePieces(std::span<const std::span<const std::uint8_t>> pieces) {
    std::size_t size = 0;
    for (const auto& piece : pieces) {
        size += piece.size();
    }
    std::string out;
    out.resize((size + 2) / 3 * 4);
    char* dst = out.data();
    std::uint8_t carry[3];
    std::size_t carried = 0;
    for (auto piece : pieces) {
        // Complete a group begun by the pieces before.
        while (carried > 0 && carried < 3 && !piece.empty()) {
            carry[carried++] = piece.front();
            piece = piece.subspan(1);
        }
        if (carried == 3) {
            dst = EncodeGroups(carry, 1, dst);
            carried = 0;
        }
        const std::size_t groups = piece.size() / 3;
        dst = EncodeGroups(piece.data(), groups, dst);
        for (std::size_t i = groups * 3; i < piece.size(); ++i) {
            carry[carried++] = piece[i];
        }
    }
    if (carried > 0) {
        EncodeTail(carry, carried, dst);
    }
    return out;
}

std::optional<std::size_t> Base64::DecodedSize(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    if (text.empty()) {
        return 0;
    }
    std::size_t padding = 0;
    if (text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    return text.size() / 4 * 3 - padding;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    auto size = DecodedSize(text);
    if (!size) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(*size);
    if (text.empty()) {
        return out;
    }
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    std::uint8_t* dst = out.data();
    const std::size_t fullGroups = text.size() / 4 - 1;
    for (std::size_t g = 0; g < fullGroups; ++g, src += 4, dst += 3) {
        const std::uint32_t a = kDecode[src[0]];
        const std::uint32_t b = kDecode[src[1]];
        const std::uint32_t c = kDecode[src[2]];
        const std::uint32_t d = kDecode[src[3]];
        if (((a | b | c | d) & 0xC0) != 0) {
            return std::nullopt;
        }
        const std::uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
        dst[0] = static_cast<std::uint8_t>(group >> 16);
        dst[1] = static_cast<std::uint8_t>(group >> 8);
        dst[2] = static_cast<std::uint8_t>(group);
    }
    // The last group may carry padding; its unused bits must be zero.
    const std::uint32_t a = kDecode[src[0]];
    const std::uint32_t b = kDecode[src[1]];
    if (((a | b) & 0xC0) != 0) {
        return std::nullopt;
    }
    if (src[2] == '=') {
        if (src[3] != '=' || (b & 0x0F) != 0) {
            return std::nullopt;
        }
        dst[0] = static_cast<std::uint8_t>((a << 2) | (b >> 4));
        return out;
    }
    const std::uint32_t c = kDecode[src[2]];
    if ((c & 0xC0) != 0) {
        return std::nullopt;
    }
    if (src[3] == '=') {
        if ((c & 0x03) != 0) {
            return std::nullopt;
        }
        const std::uint32_t group = (a << 18) | (b << 12) | (c << 6);
        dst[0] = static_cast<std::uint8_t>(group >> 16);
        dst[1] = static_cast<std::uint8_t>(group >> 8);
        return out;
    }
    const std::uint32_t d = kDecode[src[3]];
    if ((d & 0xC0) != 0) {
        return std::nullopt;
    }
    const std::uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
    dst[0] = static_cast<std::uint8_t>(group >> 16);
    dst[1] = static_cast<std::uint8_t>(group >> 8);
    dst[2] = static_cast<std::uint8_t>(group);
    return out;
}

}  // namespace serialization
