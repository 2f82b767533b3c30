/*
 * Checks SHA-256 digests against published values and the rule for comparing content with an
 * expected digest.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/BundleChecksum.h"

namespace {

// The lengths matter. The 56-byte text leaves no room in its 64-byte block for the padding and
// length, so a second block is needed; a million bytes is exactly 15625 blocks, so the padding
// gets one of its own.
TEST(BundleChecksumTest, KnownDigestsAcrossBlockBoundaries) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::BundleChecksum::Sha256Hex(c.input), c.digest) << c.input.size();
    }
}

TEST(BundleChecksumTest, MatchesOnlyAWholeDigest) {
    // The digest is in capitals while the hash function gives small letters, so a match means that
    // case is ignored.
    const std::string digest = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_TRUE(engine::BundleChecksum::Matches("abc", digest));
    EXPECT_FALSE(engine::BundleChecksum::Matches("abd", digest));
    EXPECT_FALSE(engine::BundleChecksum::Matches("abc", ""));
    // 63 of the 64 digits are right, and still a mere prefix does not match.
    EXPECT_FALSE(engine::BundleChecksum::Matches("abc", digest.substr(0, 63)));
}

}  // namespace
