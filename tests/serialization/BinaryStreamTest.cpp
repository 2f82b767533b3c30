/*
 * Checks that BinaryReader returns what BinaryWriter wrote, and that a read which cannot succeed
 * gives nullopt. Values go through a writer's byte buffer into a reader that must ask for them in
 * the same order, since the tests read them back by position alone. Hand-written bytes cover
 * malformed lengths, short input and UTF-8 characters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "serialization/BinaryReader.h"
#include "serialization/BinaryWriter.h"

namespace serialization {
namespace {

TEST(BinaryStream, EveryFieldTypeRoundTripsLittleEndian) {
    BinaryWriter w;
    w.WriteByte(0xAB);
    w.WriteBoolean(true);
    w.WriteSByte(-5);
    w.WriteInt16(-30754);
    w.WriteUInt16(61937);
    w.WriteInt32(-2019964829);
    w.WriteUInt32(4082738291u);
    w.WriteInt64(std::numeric_limits<std::int64_t>::min());
    // This value is above the int64 maximum, so a signed path on either side would change it.
    w.WriteUInt64(17446744973709521615ull);
    w.WriteSingle(745.01f);
    w.WriteDouble(829.0192);
    w.WriteString("Pусский");
    // Little-endian: the low byte of the int16 comes first.
    EXPECT_EQ(w.Bytes()[3], 0xDE);
    // -30754 is 0x87DE as 16 bits. The byte, boolean and sbyte before it take indices 0 to 2, so
    // it lies at 3 and 4.
    EXPECT_EQ(w.Bytes()[4], 0x87);

    BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_EQ(r.ReadBoolean(), true);
    EXPECT_EQ(r.ReadSByte(), -5);
    EXPECT_EQ(r.ReadInt16(), -30754);
    EXPECT_EQ(r.ReadUInt16(), 61937);
    EXPECT_EQ(r.ReadInt32(), -2019964829);
    EXPECT_EQ(r.ReadUInt32(), 4082738291u);
    EXPECT_EQ(r.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.ReadUInt64(), 17446744973709521615ull);
    EXPECT_EQ(r.ReadSingle(), 745.01f);
    EXPECT_EQ(r.ReadDouble(), 829.0192);
    EXPECT_EQ(r.ReadString(), "Pусский");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.ReadByte(), std::nullopt);
}

TEST(BinaryStream, SevenBitLengthsGrowAByteEverySevenBits) {
    struct Case {
        std::uint32_t value;
        std::size_t bytes;
    };
    // The values sit on both sides of each step: 127 is the largest in 7 bits, 16383 the largest
    // in 14. 0x7FFFFFFF has 31 bits, and four bytes hold only 28.
    for (auto c :
         {Case{0, 1}, Case{127, 1}, Case{128, 2}, Case{16383, 2}, Case{16384, 3}, Case{0x7FFFFFFF, 5}}) {
        BinaryWriter w;
        w.Write7BitEncodedInt(c.value);
        EXPECT_EQ(w.Size(), c.bytes) << c.value;
        BinaryReader r(w.Bytes());
        EXPECT_EQ(r.Read7BitEncodedInt(), static_cast<std::int32_t>(c.value));
    }
    BinaryWriter w;
    w.Write7BitEncodedInt(300);
    // 300 is 2 * 128 + 44: the low group 44 gets the continuation bit and becomes 0xAC, then 2
    // follows.
    EXPECT_EQ(w.Bytes(), (std::vector<std::uint8_t>{0xAC, 0x02}));
}

TEST(BinaryStream, MalformedOrShortInputReadsNothingAndKeepsItsPlace) {
    const std::vector<std::vector<std::uint8_t>> bad = {
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // more than five bytes
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},        // above the int32 range
        {0xFF, 0xFF, 0xFF, 0xFF, 0x1F},        // bits beyond 32
        {0x80},                                // cut off
        {0x80, 0x00},                          // overlong zero
    };
    for (const auto& bytes : bad) {
        BinaryReader r(bytes);
        EXPECT_EQ(r.Read7BitEncodedInt(), std::nullopt);
        // A failed read must not consume the bytes it looked at, so the caller can still tell
        // where the bad field began.
        EXPECT_EQ(r.Position(), 0u);
    }
    // A string claiming far more than is there fails before anything is sized from it.
    const std::vector<std::uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'};
    BinaryReader r(huge);
    EXPECT_EQ(r.ReadString(), std::nullopt);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_EQ(r.ReadInt64(), std::nullopt);
    EXPECT_FALSE(r.Skip(8));
    // The prefix claims 0x7FFFFFFF bytes but the buffer holds 7. Skipping all 7 works only if none
    // of the failed calls before it moved the position.
    EXPECT_TRUE(r.Skip(7));
}

TEST(BinaryStream, CharReadsOneUtf8Character) {
    // One character of each UTF-8 length from one to four bytes, then the lead byte 0xC3 followed
    // by a plain 'x'.
    const std::vector<std::uint8_t> bytes = {'A',  0xC3, 0xA9, 0xE2, 0x80, 0x93,
                                             0xF0, 0x9F, 0x98, 0x80, 0xC3, 'x'};
    BinaryReader r(bytes);
    EXPECT_EQ(r.ReadChar(), "A");
    EXPECT_EQ(r.ReadChar(), "\xC3\xA9");
    EXPECT_EQ(r.ReadChar(), "\xE2\x80\x93");
    EXPECT_EQ(r.ReadChar(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(r.ReadChar(), std::nullopt);  // a lead byte without its continuation
    const std::vector<std::uint8_t> stray = {0x80};
    BinaryReader s(stray);
    EXPECT_EQ(s.ReadChar(), std::nullopt);
}

}  // namespace
}  // namespace serialization
