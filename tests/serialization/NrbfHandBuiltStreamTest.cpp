/*
 * Feeds streams assembled byte by byte to NrbfReader, covering record forms and faults one at a
 * time. Valid streams go through ExpectRoundTrip, which reads them, writes the graph with
 * NrbfWriter and demands the same bytes. Malformed ones are listed in BadStreams with a piece of
 * the error expected. The remaining tests cover the limits a caller relies on: the value count,
 * the class allow list, the nesting depth, and claimed sizes that the data does not back up.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "StreamBytes.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

namespace serialization {
namespace {

using testing::StreamBytes;

base::Result<NrbfRead> ReadAny(const std::vector<std::uint8_t>& bytes) {
    // The allow list admits every class name, so a failure here comes from the stream's format or
    // its limits.
    return NrbfReader::Read(bytes, NrbfReadOptions{NrbfAllowList::Any()});
}

void ExpectRoundTrip(const std::vector<std::uint8_t>& bytes) {
    auto result = ReadAny(bytes);
    ASSERT_TRUE(result.IsOk()) << result.Message();
    // bytesRead is checked apart from the content, since a reader that stopped early could still
    // yield a writable graph. A failed ASSERT leaves only this helper; the calling test goes on.
    EXPECT_EQ(result->bytesRead, bytes.size());
    auto written = NrbfWriter::Write(result->graph);
    ASSERT_TRUE(written.IsOk()) << written.Message();
    EXPECT_EQ(*written, bytes);
}

// A class "N.C" of library 2 with members (int32 a, string s, object o), values given after.
StreamBytes TypedClassHead(std::int32_t id = 1) {
    // Object id, class name, member count and names come first, then one type byte per member,
    // then the extra type details, then the library id. Only the Int32 member has such a detail
    // here. Callers append the three member values in the order a, s, o.
    StreamBytes b;
    b.header().library(2, "Lib");
    b.u8(5).i32(id).str("N.C").i32(3).str("a").str("s").str("o");  // ClassWithMembersAndTypes
    b.u8(0).u8(1).u8(2);                                           // Primitive, String, Object
    b.u8(8);                                                       // a: Int32
    b.i32(2);                                                      // library id
    return b;
}

TEST(NrbfHandBuiltStream, ClassRecordFormsAndValueRecords) {
    // Typed class; inline string; an object member holding a boxed primitive.
    ExpectRoundTrip(
        TypedClassHead().i32(7).u8(6).i32(3).str("hi").u8(8).u8(11).raw({0, 0, 0x80, 0x3F}).end());
    // A second instance reusing the metadata (ClassWithID), its string a reference to the first.
    auto withId = TypedClassHead().i32(1).u8(6).i32(3).str("x").u8(10);
    // Record 1 carries object id 4 and metadata id 1, then just the values: a is 2, s is a
    // reference (9) to the string with id 3, and o is null (10).
    withId.u8(1).i32(4).i32(1).i32(2).u8(9).i32(3).u8(10).end();
    ExpectRoundTrip(withId);
    auto graph = ReadAny(withId);
    ASSERT_TRUE(graph.IsOk()) << graph.Message();
    auto second = NrbfObjectView(&graph->graph, graph->graph.Find(4));
    EXPECT_EQ(second.ClassName(), "N.C");
    EXPECT_EQ(second["a"].AsInt32(), 2);
    // The member is stored as a reference, and the view follows it to the string of the first
    // instance.
    EXPECT_EQ(second["s"].AsString(), "x");
    // Untyped forms: every member value is a record of its own.
    StreamBytes untyped;
    untyped.header().library(2, "Lib");
    untyped.u8(3).i32(1).str("N.U").i32(2).str("p").str("q").i32(2);  // ClassWithMembers
    // Without declared types the value has to name its own: 8 is a typed primitive, the second 8
    // is Int32, then 42. Member q is a null record.
    untyped.u8(8).u8(8).i32(42).u8(10);
    untyped.u8(2).i32(3).str("System.Thing").i32(1).str("r").u8(6).i32(4).str("t");  // SystemClassWithMembers
    untyped.end();
    ExpectRoundTrip(untyped);
    // A runtime class with member types and a library record in front of a nested value.
    StreamBytes nested;
    nested.header();
    // The member type Class (4) names both a class and library 5, so the reader meets the library
    // id before the record that defines it.
    nested.u8(4).i32(1).str("System.Holder").i32(1).str("v").u8(4).str("Other.S").i32(5);
    nested.library(5, "Other");  // must precede the class that names it, yet the holder already did
    nested.end();
    EXPECT_FALSE(ReadAny(nested).IsOk());
    StreamBytes nestedOk;
    nestedOk.header().library(5, "Other");
    nestedOk.u8(4).i32(1).str("System.Holder").i32(1).str("v").u8(2);
    // The library record comes between the holder and its member value, so it must not be taken as
    // the value. The nested class has the negative id -2 and one boolean member, set to true.
    nestedOk.library(6, "Third").u8(5).i32(-2).str("T.S").i32(1).str("w").u8(0).u8(1).i32(6).u8(1);
    nestedOk.end();
    ExpectRoundTrip(nestedOk);
}

TEST(NrbfHandBuiltStream, ArrayRecordForms) {
    StreamBytes b;
    b.header();
    // Primitive elements follow the array header as bare values, with no record type in front of
    // each.
    b.u8(15).i32(1).i32(3).u8(8).i32(1).i32(2).i32(3);  // ArraySinglePrimitive int32[3]
    b.u8(16).i32(2).i32(5).u8(13).u8(5);                // ArraySingleObject: one run of 5 nulls
    b.u8(17).i32(3).i32(3).u8(6).i32(4).str("a").u8(10).u8(9).i32(4);         // ArraySingleString
    // After the array type come rank 2, the lengths 2 and 1, and the Int16 element type. The four
    // raw bytes are the values 1 and 2, low byte first.
    b.u8(7).i32(5).u8(2).i32(2).i32(2).i32(1).u8(0).u8(7).raw({1, 0, 2, 0});  // BinaryArray int16[2,1]
    b.u8(7).i32(6).u8(3).i32(1).i32(2).i32(-1).u8(1).u8(14).i32(
        2);  // string[] lower bound -1, one ObjectNullMultiple
    b.end();
    ExpectRoundTrip(b);
    auto result = ReadAny(b);
    ASSERT_TRUE(result.IsOk());
    const NrbfObject* objects = result->graph.Find(2);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->Elements().size(), 1u);  // one run entry for five slots
    EXPECT_EQ(objects->SlotCount(), 5);
    // Slots are looked up through the runs: index 4 is the last one covered by the run of five,
    // and index 5 is outside the array, which gives a null pointer instead of a null value.
    EXPECT_TRUE(objects->ElementAt(4)->IsNull());
    EXPECT_EQ(objects->ElementAt(5), nullptr);
}

TEST(NrbfHandBuiltStream, StaleBytesAfterMessageEndAreNotRead) {
    auto bytes = StreamBytes().header().u8(6).i32(1).str("s").end().raw({0xFF, 0xFF, 0x13}).bytes();
    auto result = ReadAny(bytes);
    ASSERT_TRUE(result.IsOk()) << result.Message();
    // Three bytes were added after the end record, and the reader must stop in front of them.
    EXPECT_EQ(result->bytesRead, bytes.size() - 3);
}

// what labels the case in failure output; error is a fragment the reader's message must contain.
struct BadStream {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

std::vector<BadStream> BadStreams() {
    // Returns a new builder on each call, so no case inherits records from the one before.
    auto head = [] { return StreamBytes().header(); };
    // Each stream breaks one rule and the fragment names it, so failing for some other reason does
    // not pass. The overlong string claims 0xFF 0x7F, or 16383 bytes. The element count case
    // multiplies 0x10000 by 0x10000, which is 2^32 and does not fit 32 bits. The string used as
    // metadata has a known id, but it has no members to reuse.
    std::vector<BadStream> cases = {
        {"no header", StreamBytes().u8(6).i32(1).str("s").end(), "header"},
        {"unknown record", head().u8(19).end(), "unknown record type 19"},
        {"method call", head().u8(21).end(), "not supported"},
        {"member primitive at top", head().u8(8).u8(8).i32(1).end(), "not allowed"},
        {"null at top", head().u8(10).end(), "not allowed"},
        {"null run of 0", head().u8(16).i32(1).i32(2).u8(13).u8(0).end(), "null run of 0"},
        {"null run of -3", head().u8(16).i32(1).i32(2).u8(14).i32(-3).end(), "null run of -3"},
        {"null run past the array", head().u8(16).i32(1).i32(2).u8(13).u8(3).end(), "past the end"},
        {"null run in a member", TypedClassHead().i32(1).u8(10).u8(13).u8(1).end(), "outside an array"},
        {"duplicate object id", head().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end(), "appears twice"},
        {"duplicate library id", head().library(2, "A").library(2, "B").end(), "appears twice"},
        {"unknown metadata", head().u8(1).i32(1).i32(9).end(), "unknown metadata id 9"},
        {"metadata of a string", head().u8(6).i32(2).str("s").u8(1).i32(1).i32(2).end(),
         "unknown metadata id 2"},
        {"unknown library", head().u8(5).i32(1).str("C").i32(0).i32(7).end(), "unknown library id 7"},
        {"dangling reference", head().u8(16).i32(1).i32(1).u8(9).i32(99).end(), "unknown object id 99"},
        {"rank 0", head().u8(7).i32(1).u8(0).i32(0).u8(2).end(), "rank 0"},
        {"rank 33", head().u8(7).i32(1).u8(2).i32(33).end(), "rank 33"},
        {"negative length", head().u8(16).i32(1).i32(-1).end(), "negative array length"},
        {"bad array type", head().u8(7).i32(1).u8(6).i32(1).i32(1).u8(2).end(), "array type 6"},
        {"bad binary type", head().u8(5).i32(1).str("C").i32(1).str("m").u8(8).end(), "binary type 8"},
        {"bad primitive type", head().u8(15).i32(1).i32(1).u8(4).end(), "primitive type 4"},
        {"null primitive type", head().u8(15).i32(1).i32(1).u8(17).end(), "primitive type 17"},
        {"boolean of 2", head().u8(15).i32(1).i32(1).u8(1).u8(2).end(), "neither 0 nor 1"},
        {"negative member count", head().u8(4).i32(1).str("C").i32(-1).end(), "negative member count"},
        {"string longer than the stream", head().u8(6).i32(1).raw({0xFF, 0x7F}).end(), "string"},
        {"too many elements", head().u8(7).i32(1).u8(2).i32(2).i32(0x10000).i32(0x10000).u8(2).end(),
         "too many elements"},
    };
    return cases;
}

TEST(NrbfHandBuiltStream, MalformedStreamsEndInTheirFormatError) {
    for (const auto& c : BadStreams()) {
        auto result = ReadAny(c.bytes);
        // These are EXPECTs so that one wrong case does not hide the ones after it.
        EXPECT_FALSE(result.IsOk()) << c.what;
        EXPECT_NE(result.Message().find(c.error), std::string::npos) << c.what << ": " << result.Message();
    }
}

TEST(NrbfHandBuiltStream, TheValueLimitBoundsTheGraph) {
    // A thousand single-byte nulls would be a thousand entries in memory.
    StreamBytes nulls;
    nulls.header().u8(16).i32(1).i32(1000);
    for (int i = 0; i < 1000; ++i) {
        nulls.u8(10);
    }
    NrbfReadOptions options{NrbfAllowList::Any()};
    // One below the number of slots, then exactly that number: the limit is inclusive.
    options.maxValues = 999;
    // end() appends to nulls itself, so the second read below uses bytes() alone; a further end()
    // would add another end record.
    auto refused = NrbfReader::Read(nulls.end().bytes(), options);
    EXPECT_FALSE(refused.IsOk());
    EXPECT_NE(refused.Message().find("more than 999 values"), std::string::npos) << refused.Message();
    options.maxValues = 1000;
    EXPECT_TRUE(NrbfReader::Read(nulls.bytes(), options).IsOk());
    // Members and primitive elements count too.
    options.maxValues = 2;
    // Three members against a limit of 2; the next check does the same with three primitive bytes,
    // although they need no record each.
    EXPECT_FALSE(NrbfReader::Read(TypedClassHead().i32(1).u8(10).u8(10).end().bytes(), options).IsOk());
    EXPECT_FALSE(NrbfReader::Read(
                     StreamBytes().header().u8(15).i32(1).i32(3).u8(2).raw({1, 2, 3}).end().bytes(), options)
                     .IsOk());
}

TEST(NrbfHandBuiltStream, OnlyAllowedClassesAreTakenIn) {
    auto bytes = TypedClassHead().i32(1).u8(10).u8(10).end().bytes();
    NrbfReadOptions options;
    // An exact name and a prefix that both miss N.C, so the refusal shows that a non-empty list
    // does not let other classes in.
    options.allowList.Allow("Other.C").AllowPrefix("M.");
    auto refused = NrbfReader::Read(bytes, options);
    EXPECT_FALSE(refused.IsOk());
    // The offset is cut off so that the check does not depend on the layout of the stream.
    EXPECT_EQ(refused.Message().substr(0, refused.Message().find(" at offset ")), "class not allowed: N.C");
    // The prefix is added to the entries already there. Default options, tried last, refuse the
    // class as well.
    options.allowList.AllowPrefix("N.");
    EXPECT_TRUE(NrbfReader::Read(bytes, options).IsOk());
    EXPECT_FALSE(NrbfReader::Read(bytes, NrbfReadOptions{}).IsOk());
}

TEST(NrbfHandBuiltStream, HostileSizesFailFastWithoutAllocating) {
    auto start = std::chrono::steady_clock::now();
    // Claimed lengths far beyond the bytes that follow.
    const std::vector<std::vector<std::uint8_t>> claims = {
        StreamBytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(9).end(),
        StreamBytes().header().u8(16).i32(1).i32(0x7FFFFFFF).end(),
        StreamBytes().header().u8(4).i32(1).str("C").i32(0x7FFFFFFF).end(),
        StreamBytes().header().u8(7).i32(1).u8(2).i32(32).i32(1).end(),
        // One ObjectNullMultiple fills a two-billion slot array without a slot each.
        StreamBytes().header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end(),
    };
    // Stops one short of the end because the last claim is valid: its null run really covers the
    // 0x7FFFFFFF slots.
    for (std::size_t i = 0; i + 1 < claims.size(); ++i) {
        EXPECT_FALSE(ReadAny(claims[i]).IsOk()) << i;
    }
    auto runs = ReadAny(claims.back());
    ASSERT_TRUE(runs.IsOk()) << runs.Message();
    // The run stays one entry; expanding it would need about two billion.
    EXPECT_EQ(runs->graph.Find(1)->Elements().size(), 1u);
    // Structs nested in structs past the depth limit.
    StreamBytes deep;
    deep.header();
    deep.u8(4).i32(1).str("S").i32(1).str("n").u8(2);
    for (int i = 0; i < 200; ++i) {
        // Each record reuses the metadata of S, whose single member is the next record, so every
        // pass goes one level deeper. Ids fall from -2 to keep them distinct.
        deep.u8(1).i32(-2 - i).i32(1);
    }
    auto tooDeep = ReadAny(deep.end());
    EXPECT_FALSE(tooDeep.IsOk());
    // The innermost member has no value, so the stream would fail anyway; the message proves that
    // the depth limit was reached first.
    EXPECT_NE(tooDeep.Message().find("nested too deeply"), std::string::npos) << tooDeep.Message();
    // The time bound catches work proportional to a claimed size, which the results alone would
    // not show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace serialization
