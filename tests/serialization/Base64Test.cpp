/*
 * Checks that the Base64 codec produces known text, decodes it back, and refuses text outside one
 * canonical padded form. Fixed vectors pin the alphabet and padding, a bit-by-bit reference built
 * in the test covers lengths 0 to 200, and split input is compared with encoding the joined bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "serialization/Base64.h"

namespace serialization {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all(256 * 3 + 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // 7 is odd, so i * 7 cut to a byte runs through all 256 values before repeating. The 769
        // bytes leave one over after the groups of three, so padding is covered too.
        all[i] = static_cast<std::uint8_t>(i * 7);
    }
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, EveryLengthEncodesAsSixBitsACharacter) {
    // Bit by bit, the slow and obvious way, against the encoder's wide paths and their ends.
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> bytes;
    std::uint32_t seed = 12345;
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string expected;
        for (std::size_t bit = 0; bit < 8 * bytes.size(); bit += 6) {
            int index = 0;
            // Bits past the last byte count as 0: the single byte 0xFF gives indices 63 and 48, so
            // "/w" before the padding.
            for (std::size_t b = bit; b < bit + 6; ++b) {
                const bool set = b < 8 * bytes.size() && ((bytes[b / 8] >> (7 - b % 8)) & 1) != 0;
                index = index * 2 + (set ? 1 : 0);
            }
            expected += kAlphabet[index];
        }
        // The outer % 4 turns a pad of 4 into 0 when the last group is already full.
        expected.append((4 - expected.size() % 4) % 4, '=');
        ASSERT_EQ(Base64::Encode(bytes), expected) << length;
        seed = seed * 1103515245u + 12345u;
        bytes.push_back(static_cast<std::uint8_t>(seed >> 16));
    }
}

TEST(Base64, PiecesEncodeAsTheirJoinedBytes) {
    const std::string text = "The pieces of a stream split anywhere";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t a = 0; a <= text.size(); ++a) {
        // The middle piece is 0, 3, 6 or more bytes long, while a shifts where it starts within a
        // group of three.
        for (std::size_t b = a; b <= text.size(); b += 3) {
            const std::span<const std::uint8_t> pieces[] = {
                {bytes, a}, {bytes + a, b - a}, {bytes + b, text.size() - b}};
            ASSERT_EQ(Base64::EncodePieces(pieces), Base64::Encode(text)) << a << " " << b;
        }
    }
}

TEST(Base64, RefusesAnythingButCanonicalPaddedText) {
    // In "Zh==" the h is 33, 100001 in bits; its low four bits belong to no byte and must be 0, as
    // in "Zg==".
    const char* bad[] = {
        "Zg",      // no padding
        "Zg=",     // short padding
        "Zm9v\n",  // line break
        "Zm 9v",   // blank
        "Zm9v\r\nZg==",
        "Zg==Zm9v",  // padding before the end
        "Z===",      // too much padding
        "====",
        "Zm-v",  // URL-safe alphabet is not this one
        "Zh==",  // bits left over in the padded group
        "Zm9=",         "Zm9v*A==",
    };
    for (const char* text : bad) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace serialization
