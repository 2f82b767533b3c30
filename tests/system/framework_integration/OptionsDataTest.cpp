/*
 * Checks that the options records of the four episode copies survive being written to text and
 * read back, and that damaged text or a record of a foreign class is refused. Episodes 2 to 4
 * share one typed suite, since their records offer the same constructors and the same Serialize
 * and Deserialize pair; episode 1 has tests of its own because it goes through ToText and
 * FromText. The recorded files then pin the exact text: each is read and compared with a record
 * built in code, and writing that record must give the recorded text again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework_integration/ep01/OptionsData.h"
#include "framework_integration/ep02/OptionsData.h"
#include "framework_integration/ep03/OptionsData.h"
#include "framework_integration/ep04/OptionsData.h"

namespace {

using Method = OptionsRecordCodec::Method;

// An unopened file gives nullopt, while an empty file gives an empty string, so the caller can
// tell the two apart.
std::optional<std::string> ReadOptionsFile(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(VANTRELL_TESTDATA_DIR) / "records" / "options" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Recorded text is compared character for character with fresh output, so a line end at the
    // end of the file has to go: "abc\r\n" becomes "abc". The empty test comes first because
    // back() on an empty string is undefined.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return content;
}

template <typename Record>
class ProfileOptionsDataTest : public ::testing::Test {};
using ProfileRecords =
    ::testing::Types<Qv_Episode02::OptionsData, Qv_Episode03::OptionsData, Qv_Episode04::OptionsData>;
TYPED_TEST_SUITE(ProfileOptionsDataTest, ProfileRecords);

TYPED_TEST(ProfileOptionsDataTest, DefaultsAndConstructors) {
    const TypeParam defaults;
    EXPECT_EQ(defaults.language, 0);
    EXPECT_FALSE(defaults.showSubtitles);
    EXPECT_FLOAT_EQ(defaults.sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(defaults.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(defaults.speechVolume, 1.0f);
    EXPECT_EQ(defaults.linkedVariables, "");
    EXPECT_EQ(defaults.saveFileNames, "");
    EXPECT_EQ(defaults.lastSaveID, -1);
    EXPECT_EQ(defaults.label, "Profile 1");
    EXPECT_EQ(defaults.ID, 0);

    // The last argument is the zero-based ID and the label counts from one, so ID 2 gives "Profile
    // 3".
    const TypeParam profile2(3, true, 0.1f, 0.2f, 0.3f, 2);
    EXPECT_EQ(profile2.label, "Profile 3");
    EXPECT_EQ(profile2.ID, 2);
    EXPECT_EQ(profile2.lastSaveID, -1);
    EXPECT_EQ(profile2.linkedVariables, "");
    EXPECT_EQ(profile2.saveFileNames, "");

    TypeParam source(4, true, 0.5f, 0.25f, 0.75f, 0);
    source.linkedVariables = "vars";
    source.saveFileNames = "1:Kitchen";
    source.lastSaveID = 7;
    // Copying under a new ID takes over the settings, the linked variables and the save names, but
    // not the last save: 7 falls back to -1. The label is built from the new ID, so ID 1 gives
    // "Profile 2".
    const TypeParam copy(source, 1);
    EXPECT_EQ(copy.language, 4);
    EXPECT_TRUE(copy.showSubtitles);
    EXPECT_FLOAT_EQ(copy.sfxVolume, 0.5f);
    EXPECT_FLOAT_EQ(copy.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(copy.speechVolume, 0.75f);
    EXPECT_EQ(copy.linkedVariables, "vars");
    EXPECT_EQ(copy.saveFileNames, "1:Kitchen");
    EXPECT_EQ(copy.lastSaveID, -1);
    EXPECT_EQ(copy.label, "Profile 2");
    EXPECT_EQ(copy.ID, 1);
}

TYPED_TEST(ProfileOptionsDataTest, BothTextFormsRoundTrip) {
    TypeParam record(5, true, 0.3f, 0.7f, 0.1f, 3);
    // Angle brackets, an ampersand and quotes check that neither form damages characters that have
    // a meaning in markup or JSON.
    record.linkedVariables = "a<b>&\"c\"";
    record.saveFileNames = "1:Kitchen|2:Kitchen";
    record.lastSaveID = 2;
    for (Method method : {Method::Binary, Method::Json}) {
        const std::string text = record.Serialize(method);
        // With start position 0, rfind can match at the front alone, so this is a starts-with
        // test. Deserialize takes no method argument; the text itself has to name its form.
        EXPECT_EQ(text.rfind(method == Method::Binary ? "Binary" : "Json", 0), 0u) << text;
        const std::optional<TypeParam> back = TypeParam::Deserialize(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, record) << text;
    }
}

TYPED_TEST(ProfileOptionsDataTest, JsonFormUsesTheFieldNames) {
    // Comparing the whole string fixes the field order and the number format too: a whole float
    // keeps its decimal, as in 1.0.
    const std::string text = TypeParam().Serialize(Method::Json);
    EXPECT_EQ(text,
              "Json{\"language\":0,\"showSubtitles\":false,\"sfxVolume\":0.9,\"musicVolume\":0.6,"
              "\"speechVolume\":1.0,\"linkedVariables\":\"\",\"saveFileNames\":\"\",\"lastSaveID\":-1,"
              "\"label\":\"Profile 1\",\"ID\":0}");
}

TYPED_TEST(ProfileOptionsDataTest, UnreadableTextsGiveNothing) {
    // In order: no text, a method name without data, data that is not Base64, a stream that stops
    // after its opening, cut-off JSON, a JSON array instead of an object, and an unknown method
    // name.
    for (const char* text :
         {"", "Binary", "Binary!!!!", "BinaryAAEAAAD/////", "Json{", "Json[1]", "Xml<a/>"}) {
        EXPECT_FALSE(TypeParam::Deserialize(text)) << text;
    }
}

TEST(ProfileOptionsData, BinaryFormCarriesTheCopysNamespace) {
    // The class of one copy is not read as another copy's record.
    const std::string ep2 = Qv_Episode02::OptionsData().Serialize(Method::Binary);
    EXPECT_TRUE(Qv_Episode02::OptionsData::Deserialize(ep2));
    EXPECT_FALSE(Qv_Episode03::OptionsData::Deserialize(ep2));
    EXPECT_FALSE(Qv_Episode04::OptionsData::Deserialize(ep2));
}

TEST(ProfileOptionsData, SaveFileLabels) {
    Qv_Episode02::OptionsData record;
    EXPECT_TRUE(record.SaveFileLabels().empty());
    // Entries are split at the bar and then at the colon. "x:Bad" has no number and "3" has no
    // label, so both are dropped; -4 is a valid number, and "5:a:b" keeps just the part up to the
    // second colon.
    record.saveFileNames = "1:Kitchen|x:Bad|2:Roof|3|-4:Cellar|5:a:b";
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Kitchen"}, {2, "Roof"}, {-4, "Cellar"}, {5, "a"}};
    EXPECT_EQ(record.SaveFileLabels(), expected);
}

TEST(Episode01OptionsData, DefaultsAndRoundTrip) {
    const Qv_Episode01::OptionsData defaults;
    EXPECT_EQ(defaults.language, 0);
    EXPECT_FALSE(defaults.showSubtitles);
    EXPECT_FLOAT_EQ(defaults.sfxVolume, 0.9f);
    EXPECT_FLOAT_EQ(defaults.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(defaults.speechVolume, 1.0f);
    EXPECT_EQ(defaults.linkedVariables, "");

    Qv_Episode01::OptionsData record(2, true, 0.25f, 0.5f, 0.75f);
    record.linkedVariables = "1:0|2:1";
    const std::string text = record.ToText();
    EXPECT_EQ(text.rfind("AAEAAAD/////", 0), 0u) << "bare Base64 of the stream, no method name";
    const std::optional<Qv_Episode01::OptionsData> back = Qv_Episode01::OptionsData::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_FALSE(Qv_Episode01::OptionsData::FromText("<?xml version=\"1.0\"?><OptionsData/>"));
    // substr(6) cuts off the six letters of "Binary", so FromText gets bare Base64 as in its own
    // form, and the refusal must come from the class named in the stream.
    EXPECT_FALSE(
        Qv_Episode01::OptionsData::FromText(Qv_Episode04::OptionsData().Serialize(Method::Binary).substr(6)));
}

TEST(Episode01OptionsData, ARecordOfTheSeparatelySoldEpisodeBindsToTheCopysClass) {
    Qv_Episode01::OptionsData record(3, true, 0.5f, 0.25f, 0.75f);
    // The members are those of an episode 1 record and just the class name differs, so the name
    // alone decides whether the text is accepted.
    const std::string text =
        OptionsRecordCodec::ToBinaryText("Qv.OptionsData", OptionsRecordCodec::Members(record));
    const std::optional<Qv_Episode01::OptionsData> back = Qv_Episode01::OptionsData::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    // Only the published framework's namespace binds; another copy's class stays refused.
    EXPECT_FALSE(Qv_Episode01::OptionsData::FromText(
        OptionsRecordCodec::ToBinaryText("Qv_Episode02.OptionsData", OptionsRecordCodec::Members(record))));
    // The extra letter shows that the whole class name is compared, not its beginning.
    EXPECT_FALSE(Qv_Episode01::OptionsData::FromText(
        OptionsRecordCodec::ToBinaryText("Qv.OptionsDataX", OptionsRecordCodec::Members(record))));
}

// GTEST_SKIP returns from the function it stands in, so a helper cannot skip on behalf of the
// test. Read therefore sets missing_ and returns an empty text, and each test must look at
// missing_ before it uses the text. GoogleTest builds a new fixture for each test, so the flag
// starts out false.
class RecordedOptions : public ::testing::Test {
protected:
    std::string Read(const std::string& name) {
        std::optional<std::string> text = ReadOptionsFile(name);
        if (!text) {
            missing_ = true;
        }
        return text.value_or("");
    }
    bool missing_ = false;
};

TEST_F(RecordedOptions, Episode1DefaultsReadAndWriteAgain) {
    const std::string recorded = Read("ep1_default.txt");
    if (missing_) {
        GTEST_SKIP() << "recorded options records not found under " << VANTRELL_TESTDATA_DIR;
    }
    const std::optional<Qv_Episode01::OptionsData> record = Qv_Episode01::OptionsData::FromText(recorded);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, Qv_Episode01::OptionsData());
    EXPECT_EQ(Qv_Episode01::OptionsData().ToText(), recorded);
}

TEST_F(RecordedOptions, Episode4DefaultsReadAndWriteAgain) {
    const std::string recorded = Read("ep4_default.txt");
    if (missing_) {
        GTEST_SKIP() << "recorded options records not found under " << VANTRELL_TESTDATA_DIR;
    }
    const std::optional<Qv_Episode04::OptionsData> record = Qv_Episode04::OptionsData::Deserialize(recorded);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, Qv_Episode04::OptionsData());
    EXPECT_EQ(Qv_Episode04::OptionsData().Serialize(Method::Binary), recorded);
}

TEST_F(RecordedOptions, Episode2ProfileReadsAndWritesAgain) {
    const std::string recorded = Read("ep2_profile2.txt");
    if (missing_) {
        GTEST_SKIP() << "recorded options records not found under " << VANTRELL_TESTDATA_DIR;
    }
    // The label is not passed in: ID 2 produces the "Profile 3" checked below.
    Qv_Episode02::OptionsData expected(6, true, 0.9f, 0.6f, 1.0f, 2);
    expected.saveFileNames = "1:Kitchen|2:Roof";
    expected.lastSaveID = 2;
    const std::optional<Qv_Episode02::OptionsData> record = Qv_Episode02::OptionsData::Deserialize(recorded);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, expected);
    EXPECT_EQ(record->label, "Profile 3");
    EXPECT_EQ(expected.Serialize(Method::Binary), recorded);
}

}  // namespace
