/*
 * Pins the XML form of save records in both directions: the exact characters written, and what is
 * accepted, repaired or refused when reading. The first tests use texts built here, while the
 * SaveRecordXmlRecorded tests compare with recorded files and skip themselves when those are
 * absent. Most reading tests go through Parsed, which turns a parse failure into a test failure
 * carrying the parser's message.
 */
#include "save/SaveRecordXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/LogCapture.h"

namespace {

// The declaration names utf-16 although the text is held in a byte string. The label is part of
// the expected output, and the parser must read such text regardless of it.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
const std::string Root =
    "<SaveLoadUtilitySave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// A refused text is reported as a failure, yet an empty record is returned so that the calling
// test can run on; later mismatches in that test then follow from the first one.
SaveLoadUtilitySave Parsed(const std::string& text) {
    base::Result<SaveRecordXml::Record> record =
        SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, text);
    EXPECT_TRUE(record) << record.Message();
    return record ? std::get<SaveLoadUtilitySave>(*record) : SaveLoadUtilitySave{};
}

std::optional<std::string> ReadRecordFile(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::path(VANTRELL_TESTDATA_DIR) / "records" / "keystore" / name;
    // Binary mode keeps the line breaks as they are in the file, which the character comparison
    // and the line-break test depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SaveRecordXml, EmptyStoreIsTwoSelfClosedLists) {
    const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave{});
    // Empty lists are still written, each as a self-closing element with a blank before the slash,
    // and no line break follows the root's closing tag.
    EXPECT_EQ(text, Declaration + Root + "  <Ints />\n  <Strings />\n</SaveLoadUtilitySave>");
    const SaveLoadUtilityData data = Parsed(text).ToData();
    EXPECT_TRUE(data.Ints.empty());
    EXPECT_TRUE(data.Strings.empty());
}

TEST(SaveRecordXml, FilledStoreToTheCharacter) {
    SaveLoadUtilityData data;
    data.Ints["FPSLimit"] = 2;
    // The smallest 32-bit integer, to show that the sign and the full range survive writing and
    // reading.
    data.Ints["Negative"] = -2147483648;
    data.Strings["Escaped"] = "a<b>&c \"q\" 'a'";
    // Null and empty must stay distinct. Null leaves out the Value element, while the empty string
    // writes a self-closed one, so reading can tell them apart.
    data.Strings["Null"] = std::nullopt;
    data.Strings["Empty"] = "";
    const std::string text = SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data));
    // Entries come out in key order, not in the order they were set: Escaped, Null, Empty above
    // becomes Empty, Escaped, Null here. Only the angle brackets and the ampersand are escaped;
    // quotes stay as they are inside element text.
    EXPECT_EQ(text, Declaration + Root +
                        "  <Ints>\n"
                        "    <SerializableKeyValuePairOfStringInt32>\n"
                        "      <Key>FPSLimit</Key>\n"
                        "      <Value>2</Value>\n"
                        "    </SerializableKeyValuePairOfStringInt32>\n"
                        "    <SerializableKeyValuePairOfStringInt32>\n"
                        "      <Key>Negative</Key>\n"
                        "      <Value>-2147483648</Value>\n"
                        "    </SerializableKeyValuePairOfStringInt32>\n"
                        "  </Ints>\n"
                        "  <Strings>\n"
                        "    <SerializableKeyValuePairOfStringString>\n"
                        "      <Key>Empty</Key>\n"
                        "      <Value />\n"
                        "    </SerializableKeyValuePairOfStringString>\n"
                        "    <SerializableKeyValuePairOfStringString>\n"
                        "      <Key>Escaped</Key>\n"
                        "      <Value>a&lt;b&gt;&amp;c \"q\" 'a'</Value>\n"
                        "    </SerializableKeyValuePairOfStringString>\n"
                        "    <SerializableKeyValuePairOfStringString>\n"
                        "      <Key>Null</Key>\n"
                        "    </SerializableKeyValuePairOfStringString>\n"
                        "  </Strings>\n"
                        "</SaveLoadUtilitySave>");
    EXPECT_EQ(Parsed(text).ToData(), data);
}

TEST(SaveRecordXml, SameKeyInBothMapsStaysTwoEntries) {
    SaveLoadUtilityData data;
    data.Ints["Options"] = 7;
    data.Strings["Options"] = "abc";
    const SaveLoadUtilityData back =
        Parsed(SaveRecordXml::ToXml(SaveLoadUtilitySave::FromData(data))).ToData();
    // The two lists are independent, so an equal key in each is no repetition and neither value
    // displaces the other.
    EXPECT_EQ(back, data);
}

TEST(SaveRecordXml, RepeatedStoredKeyKeepsTheFirstValueAndLogs) {
    // The capture has to exist before the text is parsed, or the message about the repeated key
    // would be missed.
    engine::LogCapture log;
    const std::string text = Declaration + Root +
                             "  <Ints>\n"
                             "    <SerializableKeyValuePairOfStringInt32><Key>A</Key><Value>1</Value>"
                             "</SerializableKeyValuePairOfStringInt32>\n"
                             "    <SerializableKeyValuePairOfStringInt32><Key>A</Key><Value>2</Value>"
                             "</SerializableKeyValuePairOfStringInt32>\n"
                             "  </Ints>\n  <Strings />\n</SaveLoadUtilitySave>";
    const SaveLoadUtilityData data = Parsed(text).ToData();
    EXPECT_EQ(data.Ints.at("A"), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "SaveLoadUtility :- repeated key \"A\" in stored Ints, keeping its first value"));
}

TEST(SaveRecordXml, UnorderedStoredListsReadSortedAndRewriteInKeyOrder) {
    engine::LogCapture log;
    // The value is passed as ready markup, so a pair can also be built without any Value element,
    // which is how A becomes null below.
    const auto pair = [](const std::string& key, const std::string& value) {
        return "<SerializableKeyValuePairOfStringString><Key>" + key + "</Key>" + value +
               "</SerializableKeyValuePairOfStringString>";
    };
    const std::string text = Declaration + Root + "  <Ints />\n  <Strings>" +
                             pair("B", "<Value>first</Value>") + pair("A", "") + pair("C", "<Value />") +
                             pair("B", "<Value>second</Value>") + "</Strings>\n</SaveLoadUtilitySave>";
    const SaveLoadUtilitySave read = Parsed(text);
    const KeyedValues<std::optional<std::string>> expected = {{"A", std::nullopt}, {"B", "first"}, {"C", ""}};
    // Checked on the parsed record itself, before any ToData, so sorting and dropping repeats are
    // already done by Parse. From B, A, C, B it keeps A, B, C, with "first" for B.
    EXPECT_EQ(read.Strings, expected);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "SaveLoadUtility :- repeated key \"B\" in stored Strings, keeping its first value"));
    SaveLoadUtilitySave sorted;
    sorted.Strings = expected;
    // Once read, an unordered record writes the same text as one that was ordered from the start,
    // so the stored order leaves no trace after a rewrite.
    EXPECT_EQ(SaveRecordXml::ToXml(read), SaveRecordXml::ToXml(sorted));
}

TEST(SaveRecordXml, MalformedOrForeignTextsAreRefused) {
    // In order: no text, elements left open, a foreign root, a value that is no number, a value
    // one above the largest 32-bit integer (2147483647), and a document type that declares an
    // entity.
    const std::string cases[] = {
        "",
        "<?xml version=\"1.0\"?>\n<SaveLoadUtilitySave><Ints>",
        "<?xml version=\"1.0\"?>\n<Other />",
        Declaration + Root +
            "<Ints><SerializableKeyValuePairOfStringInt32><Key>A</Key><Value>x</Value>"
            "</SerializableKeyValuePairOfStringInt32></Ints><Strings /></SaveLoadUtilitySave>",
        Declaration + Root +
            "<Ints><SerializableKeyValuePairOfStringInt32><Key>A</Key><Value>2147483648</Value>"
            "</SerializableKeyValuePairOfStringInt32></Ints><Strings /></SaveLoadUtilitySave>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n<SaveLoadUtilitySave />",
    };
    for (const std::string& text : cases) {
        const auto record = SaveRecordXml::Parse(SaveLoadDataManager::RecordType::SaveLoadUtilitySave, text);
        EXPECT_FALSE(record) << text;
        // A refusal must also explain itself, because Parsed and other callers here show this
        // message when a parse fails.
        EXPECT_FALSE(record.Message().empty()) << text;
    }
}

TEST(SaveRecordXml, IntRecordReadsItsValue) {
    // The record type passed in selects what is read: this one yields a plain int from an int
    // root, not a SaveLoadUtilitySave.
    const auto record = SaveRecordXml::Parse(SaveLoadDataManager::RecordType::Int,
                                             "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>42</int>");
    ASSERT_TRUE(record) << record.Message();
    EXPECT_EQ(std::get<int>(*record), 42);
    // Blanks around the digits are insignificant; anything else makes no integer.
    const std::pair<std::string_view, std::optional<int>> cases[] = {{"42", 42},
                                                                     {" \n42\t\r", 42},
                                                                     {"-2147483648", -2147483648},
                                                                     {"0", 0},
                                                                     {"", std::nullopt},
                                                                     {" \n ", std::nullopt},
                                                                     {"4 2", std::nullopt},
                                                                     {"42x", std::nullopt},
                                                                     {"0x10", std::nullopt},
                                                                     {"2147483648", std::nullopt}};
    for (const auto& [text, number] : cases) {
        // No number means nullopt, never 0 or a partial result: "42x" does not give 42, "0x10" is
        // not read as hexadecimal, and 2147483648 is refused instead of wrapping.
        EXPECT_EQ(SaveRecordXml::ParseInt(text), number) << ::testing::PrintToString(text);
    }
}

TEST(SaveRecordXmlRecorded, EmptyRecordEqualsTheRecordedOneButForNamespaceOrder) {
    const std::optional<std::string> recorded = ReadRecordFile("empty.xml");
    if (!recorded) {
        GTEST_SKIP() << "recorded key-store records not found under " << VANTRELL_TESTDATA_DIR;
    }
    std::string ours = SaveRecordXml::ToXml(SaveLoadUtilitySave{});
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string xsd = "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
    const std::size_t at = ours.find(xsi + " " + xsd);
    // Must stop the test here, since replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // Swaps the two namespace declarations, whose order has no meaning in XML. The replaced length
    // counts both plus the single blank between them; everything else still has to match to the
    // character.
    ours.replace(at, xsi.size() + 1 + xsd.size(), xsd + " " + xsi);
    EXPECT_EQ(ours, *recorded);
}

TEST(SaveRecordXmlRecorded, FilledRecordReadsToTheListedValues) {
    const std::optional<std::string> recorded = ReadRecordFile("filled.xml");
    if (!recorded) {
        GTEST_SKIP() << "recorded key-store records not found under " << VANTRELL_TESTDATA_DIR;
    }
    const SaveLoadUtilityData data = Parsed(*recorded).ToData();
    // Listed here without regard to key order, so the comparison relies on KeyedValues not
    // depending on the order of its initializer.
    const KeyedValues<int> ints = {
        {"FPSLimit", 2}, {"EP01_Data_HasSword", 1}, {"Qv_ActiveProfile", 0}, {"Negative", -2147483648}};
    EXPECT_EQ(data.Ints, ints);
    const KeyedValues<std::optional<std::string>> strings = {
        {"Options", "AAEAAAD/////"},
        {"Escaped", "a<b>&c \"q\" 'a'"},
        {"NullValue", std::nullopt},
        {"Empty", ""},
        {"Unicode", "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 \xE2\x80\x93 \xC3\xA9"}};
    EXPECT_EQ(data.Strings, strings);
}

TEST(SaveRecordXmlRecorded, FilledRecordReadsWithWindowsLineBreaks) {
    std::optional<std::string> recorded = ReadRecordFile("filled.xml");
    if (!recorded) {
        GTEST_SKIP() << "recorded key-store records not found under " << VANTRELL_TESTDATA_DIR;
    }
    std::string crlf;
    // Puts a carriage return before every line feed, turning each "\n" into "\r\n", and leaves all
    // other characters alone.
    for (char c : *recorded) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    // Both forms must give equal data, so no carriage return may end up in a key or value or upset
    // the reading of an integer.
    EXPECT_EQ(Parsed(crlf).ToData(), Parsed(*recorded).ToData());
}

}  // namespace
