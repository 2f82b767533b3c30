/*
 * Checks the rewriting of class names inside serialized save streams, where the prefix "Qv."
 * becomes an episode's own namespace. The analyzer first finds the cuts, meaning the places that
 * hold such names; the transfer then copies the stream with new names and length prefixes and
 * returns it as Base64. Small hand-built streams pin down single rules, and recorded saves check
 * the complete text. Cuts belong to the exact bytes they were read from, so both must be passed on
 * together.
 */
#include <gtest/gtest.h>

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"
#include "serialization/Base64.h"
#include "serialization/StreamBytes.h"
#include "serialization/TestData.h"

namespace VTL_123 {
namespace {

using serialization::testing::StreamBytes;

// A failed analysis is reported and yields an empty list, so the caller carries on. The error
// message is read only on failure, when the analyzer has one to give.
std::vector<CutRelatedInformation> Cuts(std::span<const std::uint8_t> bytes) {
    serialization::BinaryReader stream(bytes);
    BinarySerializationStreamAnalyzer analyzer;
    auto cuts = analyzer.Read(stream);
    EXPECT_TRUE(cuts) << analyzer.Error()->message;
    return cuts.value_or(std::vector<CutRelatedInformation>{});
}

// Decodes the returned Base64 again so that tests can compare raw bytes and look at single
// positions.
std::vector<std::uint8_t> Rewrite(CEepisodeIDenum episode, const std::vector<std::uint8_t>& bytes) {
    auto text = VTLStandaloneSaveFileTransfer::GetStringToWrite(episode, bytes, Cuts(bytes));
    EXPECT_TRUE(text);
    return serialization::Base64::Decode(text.value_or("")).value_or(std::vector<std::uint8_t>{});
}

// The smallest stream with one class name in it. The library is declared with id 2, and the class
// record closes with the same 2 to refer to it.
std::vector<std::uint8_t> OneClass(const std::string& name) {
    return StreamBytes().header().library(2, "L").u8(5).i32(1).str(name).i32(0).i32(2).end();
}

TEST(VTLStandaloneSaveFileTransfer, RewritesNamesAndTheirLengthPrefixes) {
    const auto source = OneClass("Qv.SaveData12");
    const auto rewritten = Rewrite(CEepisodeIDenum::Ep1, source);
    // "_Episode01" adds 10 characters: the name grows from 13 to 23. Its length still fits one
    // byte, so nothing else grows.
    EXPECT_EQ(rewritten.size(), source.size() + 10);
    EXPECT_EQ(rewritten, OneClass("Qv_Episode01.SaveData12"));
    EXPECT_EQ(rewritten[29], 23);  // header 17, library 7, record type 1, object id 4

    // Two occurrences in one generic name: one cut, twenty bytes longer.
    const std::string generic = "System.Collections.Generic.Dictionary`2[[Qv.A, L],[Qv.B, L]]";
    auto twice = Rewrite(CEepisodeIDenum::Ep2, OneClass(generic));
    // The name grows from 60 to 80 characters, still below 128, so the prefix remains a single
    // byte.
    EXPECT_EQ(twice.size(), OneClass(generic).size() + 20);

    // 120 bytes grow to 130: the prefix takes a second byte.
    const std::string longName = "Qv." + std::string(117, 'n');
    std::vector<std::uint8_t> expected = StreamBytes().header().library(2, "L").u8(5).i32(1).bytes();
    // The length is stored seven bits at a time, lowest first, with the top bit set when another
    // byte follows. 130 leaves 2 in the low seven bits, giving 0x82, and 1 above them, giving
    // 0x01.
    expected.push_back(0x82);
    expected.push_back(0x01);
    const std::string renamed = "Qv_Episode03." + std::string(117, 'n');
    expected.insert(expected.end(), renamed.begin(), renamed.end());
    const auto tail = StreamBytes().i32(0).i32(2).end().bytes();
    expected.insert(expected.end(), tail.begin(), tail.end());
    auto grown = Rewrite(CEepisodeIDenum::Ep3, OneClass(longName));
    // Ten bytes come from the name and one from the wider prefix.
    EXPECT_EQ(grown.size(), OneClass(longName).size() + 11);
    EXPECT_EQ(grown, expected);
}

TEST(VTLStandaloneSaveFileTransfer, AdjustNamespaceStringPerEpisode) {
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::AdjustNamespaceString("Qv.A", CEepisodeIDenum::Ep1),
              "Qv_Episode01.A");
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::AdjustNamespaceString("X[[Qv.A],[Qv.B]]", CEepisodeIDenum::Ep2),
              "X[[Qv_Episode02.A],[Qv_Episode02.B]]");
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::AdjustNamespaceString("Qv.A", CEepisodeIDenum::Ep3),
              "Qv_Episode03.A");
    // A value outside the three episodes leaves the text as it is.
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::AdjustNamespaceString("Qv.A", static_cast<CEepisodeIDenum>(3)),
              "Qv.A");
    // The dot is part of what is searched for, so a bare "Qv" does not match.
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::AdjustNamespaceString("Qv", CEepisodeIDenum::Ep1), "Qv");
}

TEST(VTLStandaloneSaveFileTransfer, RefusesCutsOutsideTheStream) {
    const std::vector<std::uint8_t> bytes(10, 0);
    // Position 12 lies beyond the 10 bytes of the stream.
    EXPECT_FALSE(
        VTLStandaloneSaveFileTransfer::GetStringToWrite(CEepisodeIDenum::Ep1, bytes, {{4, 12, "Qv."}}));
    // Cuts must come in ascending order; here the second starts at 2, before the first at 4. With
    // no cuts at all, the stream is simply encoded.
    EXPECT_FALSE(VTLStandaloneSaveFileTransfer::GetStringToWrite(CEepisodeIDenum::Ep1, bytes,
                                                                 {{4, 6, "Qv."}, {2, 3, "Qv."}}));
    EXPECT_EQ(VTLStandaloneSaveFileTransfer::GetStringToWrite(CEepisodeIDenum::Ep1, bytes, {}),
              serialization::Base64::Encode(bytes));
}

// The transfer's text of a file: its tag, both rewritten streams joined by "||", the marker.
TEST(VTLStandaloneSaveFileTransfer, LegacySavesBecomeTheirExpectedConvertedText) {
    const std::pair<const char*, CEepisodeIDenum> files[] = {
        {"ep1/Vantrell_0.save", CEepisodeIDenum::Ep1},   {"ep1/Vantrell_1.save", CEepisodeIDenum::Ep1},
        {"ep1/Vantrell_2.save", CEepisodeIDenum::Ep1},   {"ep2/VantrellE2_1.save", CEepisodeIDenum::Ep2},
        {"ep2/VantrellE2_2.save", CEepisodeIDenum::Ep2}, {"ep3/VTL_Episode_3_1.save", CEepisodeIDenum::Ep3},
    };
    for (const auto& [file, episode] : files) {
        SCOPED_TRACE(file);
        const std::string path = file;
        auto source = serialization::testing::ReadTestText("legacy_saves/" + path);
        // The folder part is taken as four characters, so "ep1/Vantrell_0.save" is looked up as
        // "ep1/expected/Vantrell_0.save". A folder name of another length would break this.
        auto expected = serialization::testing::ReadTestText("legacy_saves/" + path.substr(0, 4) +
                                                             "expected/" + path.substr(4));
        if (!source || !expected) {
            // Skipping ends the whole test at the first missing file, not just this round of the
            // loop.
            GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
        }
        std::string body = *source;
        std::string text;
        // The tag is not Base64, so it has to come off before decoding and is put back in front of
        // the result.
        if (body.rfind("Binary", 0) == 0) {
            text = "Binary";
            body = body.substr(6);
        }
        const auto bar = body.find("||");
        std::string parts[] = {body.substr(0, bar), body.substr(bar + 2)};
        // Each half is a complete stream with its own cuts, so the halves are decoded, analyzed
        // and encoded one by one.
        for (int i = 0; i < 2; ++i) {
            auto bytes = serialization::Base64::Decode(parts[i]);
            ASSERT_TRUE(bytes);
            auto rewritten = VTLStandaloneSaveFileTransfer::GetStringToWrite(episode, *bytes, Cuts(*bytes));
            ASSERT_TRUE(rewritten);
            text += (i == 0 ? "" : "||") + *rewritten;
        }
        // The marker has 28 characters, the same 28 that are cut off below to get the second
        // stream back.
        text += "VTLStandaloneEpisodeSaveFile";
        EXPECT_EQ(text, *expected);

        // A converted stream has nothing left to rewrite.
        auto again = serialization::Base64::Decode(
            text.substr(text.rfind("||") + 2, text.size() - text.rfind("||") - 2 - 28));
        ASSERT_TRUE(again);
        // "Qv_Episode01." no longer contains "Qv.", so a second pass finds no cut.
        EXPECT_TRUE(Cuts(*again).empty());
    }
}

}  // namespace
}  // namespace VTL_123
