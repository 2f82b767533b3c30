/*
 * Feeds recorded and hand-built streams in the .NET binary format to the analyzer and checks the
 * cuts it returns, where it stops and which kind of error it reports. StreamBytes builds a stream
 * record by record: header() opens it, u8, i32, str and raw append fields, and end() adds the
 * closing record. Analyse runs a new reader and analyzer over the bytes and gathers the results in
 * an Analysis. A cut marks a class name together with its length prefix, so offsets have to be
 * exact to the byte. The later tests cover broken, shortened and extreme streams.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "serialization/RecordedStreams.h"
#include "serialization/StreamBytes.h"
#include "serialization/TestData.h"

namespace VTL_123 {
namespace {

using serialization::testing::StreamBytes;

// No value in cuts means that the read failed, and error then says why. An empty list is a
// success: the stream was read to its end and held nothing to replace.
struct Analysis {
    std::optional<std::vector<CutRelatedInformation>> cuts;
    std::optional<StreamAnalysisError> error;
    std::size_t endPosition = 0;
};

// Reader and analyzer are new for each call, so object ids, library ids and class layouts of one
// stream cannot leak into the next. The error is asked for after Read, which is what sets it.
Analysis Analyse(std::span<const std::uint8_t> bytes) {
    serialization::BinaryReader stream(bytes);
    BinarySerializationStreamAnalyzer analyzer;
    Analysis analysis;
    analysis.cuts = analyzer.Read(stream);
    analysis.error = analyzer.Error();
    analysis.endPosition = stream.Position();
    return analysis;
}

Analysis Analyse(const StreamBytes& bytes) {
    return Analyse(std::span<const std::uint8_t>(bytes.bytes()));
}

TEST(BinarySerializationStreamAnalyzer, RecordedStreamsHoldNoFrameworkNamesAndEndAtMessageEnd) {
    for (const auto& [file, length] : serialization::testing::kRecordedStreams) {
        SCOPED_TRACE(file);
        auto bytes = serialization::testing::ReadTestData(std::string("nrbf/") + file);
        if (!bytes) {
            GTEST_SKIP() << "recorded streams not under " << VANTRELL_TESTDATA_DIR;
        }
        auto analysis = Analyse(*bytes);
        ASSERT_TRUE(analysis.cuts) << analysis.error->message << " at " << analysis.error->position;
        EXPECT_TRUE(analysis.cuts->empty());
        // The expected end is the length listed with the file, not the size of the data read, so
        // the reader has to stop at the closing record itself.
        EXPECT_EQ(analysis.endPosition, length);
    }
}

// header, library 2, then ClassWithMembersAndTypes id 1 named `name` with one int32 member.
StreamBytes OneClass(const std::string& name) {
    StreamBytes b;
    b.header().library(2, "GameScripts");
    // In order: record type, object id, class name, member count, member name, member kind 0 for a
    // primitive, its type 8 for int32, the library id and the value 7.
    b.u8(5).i32(1).str(name).i32(1).str("m").u8(0).u8(8).i32(2).i32(7);
    return b.end();
}

TEST(BinarySerializationStreamAnalyzer, CollectsClassNamesWithTheirLengthPrefix) {
    auto analysis = Analyse(OneClass("Qv.SaveData12"));  // 13 bytes
    ASSERT_TRUE(analysis.cuts);
    ASSERT_EQ(analysis.cuts->size(), 1u);
    const auto& cut = analysis.cuts->front();
    // header 17, library 1+4+1+11 = 17, record type 1, object id 4: the prefix is at 39.
    EXPECT_EQ(cut.ReplaceFrom, 39);
    // One prefix byte and 13 name bytes: the cut runs from 39 up to 53, and 53 is the first byte
    // after it.
    EXPECT_EQ(cut.ReplaceTo, 39 + 14);
    EXPECT_EQ(cut.StringToReplace, "Qv.SaveData12");
}

TEST(BinarySerializationStreamAnalyzer, CollectsMemberClassTypesButNotStringsOrLibraries) {
    StreamBytes b;
    b.header().library(2, "Qv.Library");
    b.u8(5).i32(1).str("Game.Holder").i32(3).str("a").str("b").str("c");
    b.u8(4).u8(3).u8(1);         // Class, SystemClass, String
    b.str("Qv.Main").i32(2);     // a: class name, then library id
    b.str("List`1[[Qv.P, G]]");  // b: system class name
    b.i32(2);                    // the holder's library
    // The values of a, b and c: a reference to object 3, a null, and a string with id 4. The
    // string's text starts like a class name but must not be collected.
    b.u8(9).i32(3).u8(10).u8(6).i32(4).str("Qv.not a type");
    b.end();
    auto analysis = Analyse(b);
    ASSERT_TRUE(analysis.cuts) << analysis.error->message;
    // "Qv.Main" counts, and so does the generic type, which has such a name inside its brackets.
    // "Game.Holder" has none, and the library name is not a class name although it starts with
    // "Qv.".
    ASSERT_EQ(analysis.cuts->size(), 2u);
    EXPECT_EQ((*analysis.cuts)[0].StringToReplace, "Qv.Main");
    // The cut ends with the name; the library id after it is outside.
    EXPECT_EQ((*analysis.cuts)[0].ReplaceTo - (*analysis.cuts)[0].ReplaceFrom, 8);
    // Seven name bytes and one prefix byte make the 8 above. The byte at ReplaceTo is then the low
    // byte of library id 2.
    EXPECT_EQ(b.bytes()[(*analysis.cuts)[0].ReplaceTo], 2);
    EXPECT_EQ((*analysis.cuts)[1].StringToReplace, "List`1[[Qv.P, G]]");
    EXPECT_EQ(analysis.endPosition, b.bytes().size());
}

TEST(BinarySerializationStreamAnalyzer, ArraysConsumeWhatTheirElementsTake) {
    StreamBytes b;
    b.header();
    b.u8(16).i32(1).i32(5).u8(13).u8(5);                          // five nulls in one two-byte record
    b.u8(15).i32(2).i32(3).u8(8).i32(1).i32(2).i32(3);            // three int32 values, 12 bytes
    b.u8(7).i32(3).u8(0).i32(1).i32(2).u8(4).str("Qv.E").i32(9);  // array of a framework class
    // One null record for each of the two slots of the last array. Library 9 was never declared,
    // and the read succeeds all the same.
    b.u8(10).u8(10);
    b.end();
    auto analysis = Analyse(b);
    ASSERT_TRUE(analysis.cuts) << analysis.error->message;
    ASSERT_EQ(analysis.cuts->size(), 1u);
    EXPECT_EQ(analysis.cuts->front().StringToReplace, "Qv.E");
    // Reaching the exact end shows that no array took too much or too little; a wrong count would
    // have read values as record types.
    EXPECT_EQ(analysis.endPosition, b.bytes().size());
}

TEST(BinarySerializationStreamAnalyzer, ClassWithIdReadsWithTheEarlierMemberTypes) {
    StreamBytes b;
    b.header().library(2, "L");
    // Two members: x is a four-byte float and s a string. Their values follow as the raw bytes of
    // 1.0 and a string record with id 3.
    b.u8(5).i32(1).str("Qv.P").i32(2).str("x").str("s").u8(0).u8(1).u8(11).i32(2);
    b.raw({0, 0, 0x80, 0x3F}).u8(6).i32(3).str("one");
    // Object 4 names only object 1 as its model and repeats neither names nor types. The reader
    // has to remember that x takes four raw bytes, here 2.0, before the record for s, a reference
    // to string 3.
    b.u8(1).i32(4).i32(1).raw({0, 0, 0, 0x40}).u8(9).i32(3);
    b.end();
    auto analysis = Analyse(b);
    ASSERT_TRUE(analysis.cuts) << analysis.error->message;
    // The name is written once, with object 1, so two objects of the class still give one cut.
    EXPECT_EQ(analysis.cuts->size(), 1u);
    EXPECT_EQ(analysis.endPosition, b.bytes().size());
}

TEST(BinarySerializationStreamAnalyzer, ALibraryInFrontOfAMemberValueIsNotTheValue) {
    // A struct of a library not met before is written in place, its library record first.
    StreamBytes b;
    b.header().library(2, "GameScripts");
    b.u8(5)
        .i32(1)
        .str("Qv.Holder")
        .i32(2)
        .str("inner")
        .str("n")
        .u8(4)
        .u8(0)
        .str("Qv.Inner")
        .i32(3)
        .u8(8)
        .i32(2);
    b.library(3, "Other");
    // The struct itself, the real value of inner, with a negative object id. If the library record
    // were taken for that value, n would be read from these bytes instead of from the 99.
    b.u8(5).i32(-4).str("Qv.Inner").i32(1).str("v").u8(0).u8(8).i32(3).i32(11);
    b.i32(99);  // n
    b.end();
    auto analysis = Analyse(b);
    ASSERT_TRUE(analysis.cuts) << analysis.error->message << " at " << analysis.error->position;
    // "Qv.Holder", then "Qv.Inner" as the type of the member, then "Qv.Inner" again in the
    // struct's own record. Equal names are not merged, since each place needs its own cut.
    ASSERT_EQ(analysis.cuts->size(), 3u);
    EXPECT_EQ((*analysis.cuts)[2].StringToReplace, "Qv.Inner");
    EXPECT_EQ(analysis.endPosition, b.bytes().size());
}

TEST(BinarySerializationStreamAnalyzer, ErrorsEndTheReadWithTheirKind) {
    using Kind = StreamAnalysisError::Kind;
    // A null message means that only the kind is compared; a fixed text is expected for the
    // unknown record type alone.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Kind kind;
        const char* message;
    };
    auto head = [] { return StreamBytes().header(); };
    auto cutName = OneClass("Qv.SaveData12").bytes();
    // The prefix is at 39 and the name starts at 40, so 45 bytes leave five of its 13 letters.
    cutName.resize(45);
    // A null run must cover at least one slot, an id may be given only once, and a class model
    // must exist and be a class. The bytes 0xFF 0x7F announce a string of 16383 bytes, seven bits
    // from each, which the stream does not have. Three lengths of 2147483647 multiply to nearly 2
    // to the power of 93, more than 64 bits hold.
    const Case cases[] = {
        {"record type 19", head().u8(19).end(), Kind::UnknownRecordType,
         "Parsing appears to have failed dramatically. Unknown record type, we must be lost in the "
         "bytestream!"},
        {"record type 8", head().u8(8).u8(8).i32(1).end(), Kind::NotImplemented, nullptr},
        {"record type 21", head().u8(21).end(), Kind::NotImplemented, nullptr},
        {"cut inside a class name", cutName, Kind::EndOfStream, nullptr},
        {"null run of 0", head().u8(16).i32(1).i32(3).u8(13).u8(0).end(), Kind::Format, nullptr},
        {"null run of -1", head().u8(16).i32(1).i32(3).u8(14).i32(-1).end(), Kind::Format, nullptr},
        {"object id twice", head().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end(), Kind::Format, nullptr},
        {"library id twice", head().library(2, "a").library(2, "b").end(), Kind::Format, nullptr},
        {"unknown metadata", head().u8(1).i32(2).i32(1).end(), Kind::Format, nullptr},
        {"metadata of a string", head().u8(6).i32(1).str("s").u8(1).i32(2).i32(1).end(), Kind::Format,
         nullptr},
        {"string longer than the stream", head().u8(6).i32(1).raw({0xFF, 0x7F}).end(), Kind::EndOfStream,
         nullptr},
        {"no MessageEnd", head().u8(10), Kind::EndOfStream, nullptr},
        {"lengths whose product overflows",
         head().u8(7).i32(1).u8(2).i32(3).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(0x7FFFFFFF).u8(0).u8(8).end(),
         Kind::Format, nullptr},
    };
    for (const auto& c : cases) {
        auto analysis = Analyse(c.bytes);
        EXPECT_FALSE(analysis.cuts) << c.what;
        ASSERT_TRUE(analysis.error) << c.what;
        EXPECT_EQ(analysis.error->kind, c.kind) << c.what << ": " << analysis.error->message;
        if (c.message) {
            EXPECT_EQ(analysis.error->message, c.message);
        }
    }
}

TEST(BinarySerializationStreamAnalyzer, EveryTruncationOfASaveStreamFails) {
    auto text = serialization::testing::ReadTestText("legacy_saves/ep1/Vantrell_0.save");
    if (!text) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    auto bytes = serialization::testing::ReadTestData("nrbf/game_data.dat");
    ASSERT_TRUE(bytes);
    // Every length from 0 to one byte short of the whole is tried. Each must end as EndOfStream: a
    // shortened file is neither accepted nor reported as a format error.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
        auto analysis = Analyse(std::span<const std::uint8_t>(bytes->data(), length));
        ASSERT_FALSE(analysis.cuts) << length;
        ASSERT_EQ(analysis.error->kind, StreamAnalysisError::Kind::EndOfStream) << length;
    }
}

TEST(BinarySerializationStreamAnalyzer, HostileStreamsEndQuickly) {
    const auto start = std::chrono::steady_clock::now();
    // Two billion pending nulls at the top level, then the end.
    auto topNulls = Analyse(StreamBytes().header().u8(14).i32(0x7FFFFFFF).end());
    EXPECT_TRUE(topNulls.cuts);
    // A two-billion slot array of a type that reads nothing.
    auto empty = Analyse(StreamBytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(17).end());
    // The slots take no bytes, so the end of the data would never stop a loop over them; two
    // billion passes would break the time limit.
    EXPECT_TRUE(empty.cuts);
    // Deep nesting of structs.
    StreamBytes deep;
    deep.header().u8(4).i32(1).str("S").i32(1).str("n").u8(2);
    for (int i = 0; i < 500; ++i) {
        // Each record uses class S again and is the member n of the one before it, so the structs
        // nest 500 levels deep. The read has to end in an error, not in exhausted stack space.
        deep.u8(1).i32(-2 - i).i32(1);
    }
    auto tooDeep = Analyse(deep.end());
    ASSERT_TRUE(tooDeep.error);
    EXPECT_EQ(tooDeep.error->kind, StreamAnalysisError::Kind::Format);
    // Wide metadata reused by many small records, its members consuming a huge null run.
    StreamBytes wide;
    wide.header().u8(4).i32(1).str("W").i32(20000);
    for (int i = 0; i < 20000; ++i) {
        wide.str("");
    }
    for (int i = 0; i < 20000; ++i) {
        wide.u8(2);
    }
    wide.u8(14).i32(0x7FFFFFFF);  // first member: a null run spilling into everything after
    for (int i = 0; i < 20000; ++i) {
        // Nine bytes each, yet every record stands for 20000 members: about 180 KB describe 400
        // million slots, too many to visit one by one in the time allowed.
        wide.u8(1).i32(2 + i).i32(1);
    }
    auto spilled = Analyse(wide.end());
    ASSERT_TRUE(spilled.error);
    EXPECT_EQ(spilled.error->kind, StreamAnalysisError::Kind::Format);
    // More members than any save holds, each a one-byte empty name.
    StreamBytes members;
    // One more than 1048576, which is 2 to the power of 20.
    const std::int32_t count = (1 << 20) + 1;
    members.header().u8(2).i32(1).str("M").i32(count);
    std::vector<std::uint8_t> bytes = members.bytes();
    // Each added zero is the length prefix of an empty name, so the data does not run out within
    // the names. The 11 after them is the closing record.
    bytes.resize(bytes.size() + count, 0);
    bytes.push_back(11);
    auto tooWide = Analyse(std::span<const std::uint8_t>(bytes));
    ASSERT_TRUE(tooWide.error);
    EXPECT_EQ(tooWide.error->kind, StreamAnalysisError::Kind::Format);
    // One limit covers all five streams together, including the time to build them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace VTL_123
