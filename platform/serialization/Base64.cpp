#include "serialization/Base64.h"

#include <array>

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

std::string EncodeBytes(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.resize((size + 2) / 3 * 4);
    char* dst = out.data();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t group =
            (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        dst[0] = kAlphabet[(group >> 18) & 0x3F];
        dst[1] = kAlphabet[(group >> 12) & 0x3F];
        dst[2] = kAlphabet[(group >> 6) & 0x3F];
        dst[3] = kAlphabet[group & 0x3F];
        dst += 4;
    }
    const std::size_t rest = size - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{data[i]} << 16;
        dst[0] = kAlphabet[(group >> 18) & 0x3F];
        dst[1] = kAlphabet[(group >> 12) & 0x3F];
        dst[2] = '=';
        dst[3] = '=';
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
        dst[0] = kAlphabet[(group >> 18) & 0x3F];
        dst[1] = kAlphabet[(group >> 12) & 0x3F];
        dst[2] = kAlphabet[(group >> 6) & 0x3F];
        dst[3] = '=';
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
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
