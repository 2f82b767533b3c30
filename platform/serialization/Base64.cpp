#include "serialization/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The eight-byte loads and stores below take the bytes in little-endian order.
static_assert(std::endian::native == std::endian::little);

std::uint64_t PairBits(std::uint32_t index) {
    std::uint16_t pair;
    std::memcpy(&pair, kPairs.pairs[index], 2);
    return pair;
}

// Encodes whole groups; returns the end of the output. Two groups at a time while eight bytes can be
// loaded at once: four lookups and one store of eight characters.
char* EncodeGroups(const std::uint8_t* data, std::size_t groups, char* dst) {
    std::size_t g = 0;
    for (; g + 3 <= groups; g += 2, data += 6, dst += 8) {
        std::uint64_t loaded;
        std::memcpy(&loaded, data, sizeof loaded);
        const std::uint64_t bits = __builtin_bswap64(loaded) >> 16;
        const std::uint64_t chars = PairBits(static_cast<std::uint32_t>(bits >> 36) & 0xFFF) |
                                    PairBits(static_cast<std::uint32_t>(bits >> 24) & 0xFFF) << 16 |
                                    PairBits(static_cast<std::uint32_t>(bits >> 12) & 0xFFF) << 32 |
                                    PairBits(static_cast<std::uint32_t>(bits) & 0xFFF) << 48;
        std::memcpy(dst, &chars, sizeof chars);
    }
    for (; g < groups; ++g, data += 3, dst += 4) {
        const std::uint32_t group = (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | data[2];
        std::memcpy(dst, kPairs.pairs[group >> 12], 2);
        std::memcpy(dst + 2, kPairs.pairs[group & 0xFFF], 2);
    }
    return dst;
}

#if defined(__x86_64__)
// Sixteen characters from twelve bytes at a time with SSSE3 byte shuffles, as long as sixteen bytes can
// be loaded; the rest goes to EncodeGroups. Returns the groups done.
__attribute__((target("ssse3"))) std::size_t EncodeGroupsWide(const std::uint8_t* data, std::size_t groups,
                                                              char* dst) {
    std::size_t g = 0;
    for (; g + 6 <= groups; g += 4, data += 12, dst += 16) {
        __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        // Each 32-bit lane gets the three bytes of one group, in the order the shifts below need.
        in = _mm_shuffle_epi8(in, _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1));
        // Each byte gets one six-bit index.
        const __m128i high =
            _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
        const __m128i low =
            _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
        const __m128i indices = _mm_or_si128(high, low);
        // The index to its character: a shift picked by range (A-Z, a-z, 0-9, '+', '/').
        const __m128i shifts =
            _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                          '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
        __m128i range = _mm_subs_epu8(indices, _mm_set1_epi8(51));
        range =
            _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), indices), _mm_set1_epi8(13)));
        const __m128i chars = _mm_add_epi8(_mm_shuffle_epi8(shifts, range), indices);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), chars);
    }
    return g;
}

// Asked while statics are made, before the processor's description is otherwise ready.
const bool kHasSsse3 = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
#endif

// Whole groups, the widest way the machine has.
char* EncodeAllGroups(const std::uint8_t* data, std::size_t groups, char* dst) {
#if defined(__x86_64__)
    if (kHasSsse3) {
        const std::size_t done = EncodeGroupsWide(data, groups, dst);
        return EncodeGroups(data + 3 * done, groups - done, dst + 4 * done);
    }
#endif
    return EncodeGroups(data, groups, dst);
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
    out.reserve((size + 2) / 3 * 4);
    // Encoded a chunk at a time into a buffer in the cache and appended, so the text is written once
    // rather than zeroed first.
    constexpr std::size_t kChunkGroups = 1024;
    char chunk[kChunkGroups * 4];
    std::uint8_t carry[3];
    std::size_t carried = 0;
    for (auto piece : pieces) {
        // Complete a group begun by the pieces before.
        while (carried > 0 && carried < 3 && !piece.empty()) {
            carry[carried++] = piece.front();
            piece = piece.subspan(1);
        }
        if (carried == 3) {
            out.append(chunk, static_cast<std::size_t>(EncodeGroups(carry, 1, chunk) - chunk));
            carried = 0;
        }
        const std::size_t groups = piece.size() / 3;
        for (std::size_t done = 0; done < groups; done += kChunkGroups) {
            const std::size_t count = std::min(kChunkGroups, groups - done);
            out.append(chunk, static_cast<std::size_t>(
                                  EncodeAllGroups(piece.data() + 3 * done, count, chunk) - chunk));
        }
        for (std::size_t i = groups * 3; i < piece.size(); ++i) {
            carry[carried++] = piece[i];
        }
    }
    if (carried > 0) {
        EncodeTail(carry, carried, chunk);
        out.append(chunk, 4);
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
