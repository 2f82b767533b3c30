/*
 * Runs NrbfReader and NrbfWriter over recorded streams and checks both the bytes and the decoded
 * values. Two tests loop over the table kRecordedStreams, one for a byte-identical write-back and
 * one for cutting each stream at every length. The others load one file through the fixture and
 * query its graph with views: primitives, arrays with their shapes, shared objects, null runs and
 * back references. The fixture owns the decoded result, so graph pointers and views hold only
 * until the next load. Streams that are not present cause a skip.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RecordedStreams.h"
#include "TestData.h"
#include "serialization/NrbfObjectView.h"
#include "serialization/NrbfReader.h"
#include "serialization/NrbfWriter.h"

namespace serialization {
namespace {

using testing::kRecordedStreams;
using testing::ReadTestData;

// Keeps the last decoded result alive while a test looks into it, because Load hands out a plain
// pointer.
class RecordedStreams : public ::testing::Test {
protected:
    // Reads a recorded stream; the graph is kept for the test's queries.
    const NrbfGraph* Load(const std::string& file) {
        auto bytes = ReadTestData("nrbf/" + file);
        // A missing file gives null without recording a failure, while a stream that does not
        // decode gives null with one. LOAD_OR_SKIP relies on that difference.
        if (!bytes) {
            return nullptr;
        }
        // emplace destroys the result of an earlier Load, so a graph pointer from that call must
        // no longer be used.
        result_.emplace(NrbfReader::Read(*bytes, NrbfReadOptions{NrbfAllowList::Any()}));
        EXPECT_TRUE(result_->IsOk()) << file << ": " << result_->Message();
        return result_->IsOk() ? &(*result_)->graph : nullptr;
    }

    // Empty until the first Load; owns the graph whose address Load returns.
    std::optional<base::Result<NrbfRead>> result_;
};

// A macro because both the skip and the return have to leave the test body itself, which a helper
// function could not do. It skips only if nothing has failed so far; after a decoding failure it
// just returns, so the test stays failed. It also declares the graph variable in the calling
// scope, so a second use in one test needs its own block.
#define LOAD_OR_SKIP(graph, file)                                                   \
    const NrbfGraph* graph = Load(file);                                            \
    if (!graph) {                                                                   \
        if (!HasFailure())                                                          \
            GTEST_SKIP() << "recorded streams not under " << VANTRELL_TESTDATA_DIR; \
        return;                                                                     \
    }

TEST_F(RecordedStreams, DecodeAndWriteBackByteIdenticalUpToMessageEnd) {
    for (const auto& stream : kRecordedStreams) {
        SCOPED_TRACE(stream.file);
        auto bytes = ReadTestData(std::string("nrbf/") + stream.file);
        if (!bytes) {
            GTEST_SKIP() << "recorded streams not under " << VANTRELL_TESTDATA_DIR;
        }
        auto result = NrbfReader::Read(*bytes, NrbfReadOptions{NrbfAllowList::Any()});
        ASSERT_TRUE(result.IsOk()) << result.Message();
        // streamLength is where the end record stops. The file itself may be longer, so the
        // comparison below is cut to this length as well.
        EXPECT_EQ(result->bytesRead, stream.streamLength);
        auto written = NrbfWriter::Write(result->graph);
        ASSERT_TRUE(written.IsOk()) << written.Message();
        const std::vector<std::uint8_t> expected(bytes->begin(), bytes->begin() + stream.streamLength);
        EXPECT_EQ(*written, expected);
    }
}

TEST_F(RecordedStreams, EveryTruncationIsAFormatError) {
    for (const auto& stream : kRecordedStreams) {
        SCOPED_TRACE(stream.file);
        auto bytes = ReadTestData(std::string("nrbf/") + stream.file);
        if (!bytes) {
            GTEST_SKIP() << "recorded streams not under " << VANTRELL_TESTDATA_DIR;
        }
        // Starts with the empty input and stops one byte short of the full stream, so even a lone
        // missing end record has to be an error.
        for (std::size_t length = 0; length < stream.streamLength; ++length) {
            // The span has the shortened length over the same buffer, so no copy is needed for
            // each cut.
            std::span<const std::uint8_t> cut(bytes->data(), length);
            auto result = NrbfReader::Read(cut, NrbfReadOptions{NrbfAllowList::Any()});
            ASSERT_FALSE(result.IsOk()) << "cut at " << length;
            ASSERT_FALSE(result.Message().empty());
            // The error names where it was met, inside what was there to read.
            const std::string& message = result.Message();
            // Searched from the back, because the text before the offset may quote names taken
            // from the stream.
            const auto at = message.rfind(" at offset ");
            ASSERT_NE(at, std::string::npos) << message;
            // 11 is the length of " at offset ", so the number starts right after it. An offset
            // equal to length is allowed: it means that the input ran out exactly there.
            ASSERT_LE(std::stoul(message.substr(at + 11)), length) << message;
        }
    }
}

TEST_F(RecordedStreams, PrimitivesHoldTheirValues) {
    LOAD_OR_SKIP(graph, "primitives.dat");
    auto root = graph->RootView();
    EXPECT_EQ(root.ClassName(), "TestData.Primitives");
    // Takes a member's primitive by name. The lambda itself is a temporary, and binding it to a
    // const reference extends its life to the end of the test.
    const auto& p = [&](const char* name) { return root[name].Get()->GetPrimitive(); };
    EXPECT_EQ(p("bool_v").As<bool>(), true);
    EXPECT_EQ(p("byte_v").As<std::uint8_t>(), 75);
    EXPECT_EQ(p("sbyte_v").As<std::int8_t>(), -39);
    EXPECT_EQ(p("short_v").As<std::int16_t>(), -30754);
    EXPECT_EQ(p("ushort_v").As<std::uint16_t>(), 61937);
    EXPECT_EQ(p("int_v").As<std::int32_t>(), -2019964829);
    EXPECT_EQ(p("uint_v").As<std::uint32_t>(), 4082738291u);
    // Close to the lower end of int64, so a detour through a double would lose the last digits.
    EXPECT_EQ(p("long_v").As<std::int64_t>(), -9122372936854775843ll);
    EXPECT_EQ(p("ulong_v").As<std::uint64_t>(), 17446744973709521615ull);
    EXPECT_EQ(p("float_v").As<float>(), 745.01f);
    EXPECT_EQ(p("double_v").As<double>(), 829.0192);
    // A decimal is compared as text: its 28 digits are more than a double can hold.
    EXPECT_EQ(p("decimal_v").As<std::string>(), "4310865659943.575646355933126");
    EXPECT_EQ(p("datetime_v").DateTimeTicks(), 1010101010);
    // The kind is kept apart from the ticks, so both have to survive the decoding.
    EXPECT_EQ(p("datetime_v").DateTimeKind(), 2);  // local
    // A tick is 100 nanoseconds, so this is a little over 32.4 seconds.
    EXPECT_EQ(p("timespan_v").As<std::int64_t>(), 324161010);
}

TEST_F(RecordedStreams, PrimitiveArraysHoldFiveElementsEach) {
    LOAD_OR_SKIP(graph, "primitive_arrays.dat");
    auto root = graph->RootView();
    EXPECT_EQ(root.ClassName(), "TestData.PrimitiveArrays");
    const auto& layout = root.Get()->Layout();
    EXPECT_EQ(layout.memberNames.size(), 14u);
    // Goes by the names in the stream's own layout, so no array is left out; the count of 14 above
    // keeps this loop from passing on too few.
    for (const auto& name : layout.memberNames) {
        auto array = root[name].Object();
        ASSERT_TRUE(array.IsArray()) << name;
        EXPECT_EQ(array.ElementCount(), 5) << name;
    }
    auto element = [&](const char* name, int i) {
        // Returns the raw primitive of one element, leaving the choice of type to the checks
        // below.
        return root[name].Object().Element(i).Get()->GetPrimitive();
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(element("bools", i).As<bool>(), i % 2 == 0);
        EXPECT_EQ(element("ints", i).As<std::int32_t>(), i);
        EXPECT_EQ(element("ulongs", i).As<std::uint64_t>(), static_cast<std::uint64_t>(i));
        // The sum is computed in float, like the element type; with a double constant the
        // comparison would fail on rounding.
        EXPECT_EQ(element("floats", i).As<float>(), 10.827f + i);
        EXPECT_EQ(element("doubles", i).As<double>(), 8.29 - i);
        // The ticks rise by ten per element, from 1000010 to 1000050.
        EXPECT_EQ(element("datetimes", i).DateTimeTicks(), 1000010 + 10 * i);
        EXPECT_EQ(element("timespans", i).As<std::int64_t>(), 10 * i);
    }
    EXPECT_EQ(element("decimals", 0).As<std::string>(), "100.10101010101");
    EXPECT_EQ(element("decimals", 1).As<std::string>(), "101.10101010101");
}

TEST_F(RecordedStreams, BinaryArraysKeepShapeAndBounds) {
    LOAD_OR_SKIP(graph, "binary_arrays.dat");
    auto root = graph->RootView();
    auto rect = root["rect"].Object();
    auto rectOffset = root["rectOffset"].Object();
    ASSERT_TRUE(rect.IsArray());
    EXPECT_EQ(rect.Get()->ArrayType(), NrbfArrayType::Rectangular);
    EXPECT_EQ(rect.Get()->Lengths(), (std::vector<std::int32_t>{5, 5}));
    EXPECT_EQ(rectOffset.Get()->ArrayType(), NrbfArrayType::RectangularOffset);
    // The lower bounds are kept as data of the array and do not shift the index given to Element,
    // which counts from 0 in the loop below.
    EXPECT_EQ(rectOffset.Get()->LowerBounds(), (std::vector<std::int32_t>{1, 1}));
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // Elements are stored row by row: for i = 2 and j = 3 the flat index is 13 and the
            // value 23. The array with lower bounds of 1 holds the same values at the same flat
            // indices.
            EXPECT_EQ(rect.Element(i * 5 + j).AsInt32(), 10 * i + j);
            EXPECT_EQ(rectOffset.Element(i * 5 + j).AsInt32(), 10 * i + j);
        }
    }
    auto jagged = root["jagged"].Object();
    EXPECT_EQ(jagged.Get()->ArrayType(), NrbfArrayType::Jagged);
    ASSERT_EQ(jagged.ElementCount(), 5);
    for (int i = 0; i < 5; ++i) {
        auto row = jagged.Element(i).Object();
        // The rows are arrays of their own with 2 to 6 elements, so the length is asserted before
        // the row is walked.
        ASSERT_EQ(row.ElementCount(), i + 2);
        for (int k = 0; k < i + 2; ++k) {
            EXPECT_EQ(row.Element(k).AsInt32(), k);
        }
    }
    auto single = root["singleOffset"].Object();
    EXPECT_EQ(single.Get()->ArrayType(), NrbfArrayType::SingleOffset);
    EXPECT_EQ(single.Get()->LowerBounds(), (std::vector<std::int32_t>{1}));
    for (int i = 0; i < 5; ++i) {
        // The first element is at index 0 here too, although the array's own lower bound is 1.
        EXPECT_EQ(single.Element(i).AsInt32(), i);
    }
}

TEST_F(RecordedStreams, GameDataHoldsTheMapAndSharedEntities) {
    LOAD_OR_SKIP(graph, "game_data.dat");
    auto root = graph->RootView();
    auto map = root["map"].Object();
    EXPECT_EQ(map.ClassName(), "TestData.Map");
    EXPECT_EQ(map["width"].Get()->GetPrimitive().As<std::uint32_t>(), 10u);
    EXPECT_EQ(map["height"].Get()->GetPrimitive().As<std::uint32_t>(), 10u);
    auto tiles = map["tiles"].Object();
    ASSERT_EQ(tiles.ElementCount(), 100);
    // The 10 by 10 map is one flat array, so row i and column j are at i * 10 + j.
    auto tileId = [&](int i, int j) { return tiles.Element(i * 10 + j).Object()["tile_id"].AsInt32(); };
    // Walks the four edges without their corners, which have ids of their own and are checked
    // after the loop.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(tileId(0, k), 1);
        EXPECT_EQ(tileId(9, k), 2);
        EXPECT_EQ(tileId(k, 0), 3);
        EXPECT_EQ(tileId(k, 9), 4);
    }
    EXPECT_EQ(tileId(0, 0), 5);
    EXPECT_EQ(tileId(0, 9), 6);
    EXPECT_EQ(tileId(9, 0), 7);
    EXPECT_EQ(tileId(9, 9), 8);
    EXPECT_EQ(tileId(4, 4), 0);

    auto entities = root["entities"].Object();
    EXPECT_EQ(entities["_size"].AsInt32(), 2);
    auto items = entities["_items"].Object();
    const NrbfObject* first = items.Element(0).Object().Get();
    const NrbfObject* second = items.Element(1).Object().Get();
    // Both pointers have to be real, or the comparisons below could pass with null on both sides.
    ASSERT_TRUE(first && second);
    // Compares addresses, not contents: the tile in row 2, column 3 must lead to the very object
    // that the list holds, not to an equal copy.
    EXPECT_EQ(tiles.Element(23).Object()["entity"].Object().Get(), first);
    EXPECT_EQ(tiles.Element(77).Object()["entity"].Object().Get(), second);
    int nullEntities = 0;
    for (int i = 0; i < 100; ++i) {
        nullEntities += tiles.Element(i).Object()["entity"].IsNull() ? 1 : 0;
    }
    // Two of the 100 tiles hold an entity, so the other 98 are null.
    EXPECT_EQ(nullEntities, 98);
    for (auto entity : {items.Element(0).Object(), items.Element(1).Object()}) {
        EXPECT_EQ(entity["entityName"].AsString(), "");
        EXPECT_EQ(entity["level"].AsInt32(), 0);
        EXPECT_EQ(entity["xp"].Get()->GetPrimitive().As<std::uint64_t>(), 0u);
    }
}

TEST_F(RecordedStreams, EmptyStringAndStringArray) {
    {
        // The block limits the names graph and root, which are declared again for the second file.
        // It also ends their use before the next load replaces the stored result.
        LOAD_OR_SKIP(graph, "empty_string.dat");
        auto root = graph->RootView();
        EXPECT_EQ(root.ClassName(), "TestData.Entity");
        EXPECT_EQ(root["entityName"].AsString(), "");
        EXPECT_EQ(root["level"].AsInt32(), 1);
        EXPECT_EQ(root["xp"].Get()->GetPrimitive().As<std::uint64_t>(), 2u);
    }
    LOAD_OR_SKIP(graph, "string_array.dat");
    auto root = graph->RootView();
    ASSERT_TRUE(root.IsArray());
    ASSERT_EQ(root.ElementCount(), 9);
    // nullopt stands for a null element, which has to stay distinct from the empty string.
    const std::optional<std::string> expected[] = {"Hello World",
                                                   "This is a test string",
                                                   std::nullopt,
                                                   "",
                                                   std::nullopt,
                                                   std::nullopt,
                                                   std::nullopt,
                                                   "Hello World",
                                                   ""};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(root.Element(i).AsString(), expected[i]) << i;
        // AsString gives nullopt for a null, but that alone would not prove the element is one, so
        // IsNull is checked as well.
        EXPECT_EQ(root.Element(i).IsNull(), !expected[i].has_value()) << i;
    }
    // The three nulls are one run record; the repeats are references to the first strings.
    EXPECT_EQ(root.Element(4).Get(), root.Element(6).Get());
    // The form of the null record is kept, because a run can also be written with a four-byte
    // count and the writer has to repeat the form it was given.
    EXPECT_EQ(root.Element(4).Get()->NullRecord(), NrbfRecordType::ObjectNullMultiple256);
    // Get returns the stored value without following it, so it shows a reference where AsString
    // above already gave the text.
    EXPECT_EQ(root.Element(7).Get()->GetKind(), NrbfValue::Kind::Reference);
    EXPECT_EQ(root.Element(8).Get()->GetKind(), NrbfValue::Kind::Reference);
}

TEST_F(RecordedStreams, ImageEditorObjects) {
    {
        LOAD_OR_SKIP(graph, "pdn_arraysSerialized.bin");
        auto root = graph->RootView();
        EXPECT_EQ(root.ClassName(), "BinaryFormatterExample.A");
        auto cube = root["rectangularArray"].Object();
        // Three dimensions, with 4 * 2 * 3 = 24 elements; the lengths are kept in the order of the
        // dimensions.
        EXPECT_EQ(cube.Get()->Lengths(), (std::vector<std::int32_t>{4, 2, 3}));
        EXPECT_EQ(root["jaggedArray"].Object().ElementCount(), 3);
    }
    LOAD_OR_SKIP(graph, "pdn_imageRawNRBF.bin");
    auto root = graph->RootView();
    EXPECT_EQ(root.ClassName(), "PaintDotNet.Document");
    EXPECT_EQ(root["width"].AsInt32(), 800);
    EXPECT_EQ(root["height"].AsInt32(), 600);
    auto version = root["savedWith"].Object();
    // A class of the runtime library, whose members are read by name like those of other classes.
    EXPECT_EQ(version.ClassName(), "System.Version");
    EXPECT_EQ(version["_Major"].AsInt32(), 4);
    EXPECT_EQ(version["_Minor"].AsInt32(), 21);
    // The layer list points back at its document.
    EXPECT_EQ(root["layers"].Object()["parent"].Object().Get(), root.Get());
    auto metadata = root["userMetadataItems"].Object();
    // The elements are objects stored in the array, and the view reaches their members without
    // knowing the class beforehand.
    EXPECT_EQ(metadata.Element(0).Object()["key"].AsString(), "$exif.tag3");
    // The second library appears between top-level records.
    EXPECT_NE(graph->LibraryName(21), nullptr);
}

}  // namespace
}  // namespace serialization
