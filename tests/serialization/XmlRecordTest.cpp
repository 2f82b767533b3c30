#include <gtest/gtest.h>

#include <string>

#include "TestData.h"
#include "serialization/XmlRecordReader.h"
#include "serialization/XmlRecordWriter.h"

namespace serialization {
namespace {

// The older serializer declared xsd first; this edition writes xsi first.
std::string WithXsiFirst(std::string text) {
    const std::string xsd = R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
    const std::string xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
    const auto at = text.find(xsd + xsi);
    if (at != std::string::npos) {
        text.replace(at, xsd.size() + xsi.size(), xsi + xsd);
    }
    return text;
}

XmlElement Pair(const std::string& type, const std::string& key, const std::string* value) {
    XmlElement pair(type);
    pair.AddChild("Key", key);
    if (value) {
        pair.AddChild("Value", *value);
    }
    return pair;
}

XmlElement FilledStore() {
    XmlElement root("SaveLoadUtilitySave");
    auto& ints = root.AddChild("Ints");
    for (auto [key, value] : {std::pair<std::string, std::string>{"FPSLimit", "2"},
                              {"EP01_Data_HasSword", "1"},
                              {"Qv_ActiveProfile", "0"},
                              {"Negative", "-2147483648"}}) {
        ints.AddChild(Pair("SerializableKeyValuePairOfStringInt32", key, &value));
    }
    auto& strings = root.AddChild("Strings");
    const std::string options = "AAEAAAD/////", escaped = "a<b>&c \"q\" 'a'", empty, unicode = "Pусский – é";
    const std::string pairType = "SerializableKeyValuePairOfStringString";
    strings.AddChild(Pair(pairType, "Options", &options));
    strings.AddChild(Pair(pairType, "Escaped", &escaped));
    strings.AddChild(Pair(pairType, "NullValue", nullptr));
    strings.AddChild(Pair(pairType, "Empty", &empty));
    strings.AddChild(Pair(pairType, "Unicode", &unicode));
    return root;
}

TEST(XmlRecord, WritesTheStoredRecordShapeToTheCharacter) {
    for (const char* file : {"records/keystore/filled.xml", "records/keystore/empty.xml"}) {
        SCOPED_TRACE(file);
        auto expected = testing::ReadTestText(file);
        if (!expected) {
            GTEST_SKIP() << "recorded records not found under " << VANTRELL_TESTDATA_DIR;
        }
        XmlElement root = std::string(file).find("filled") != std::string::npos ? FilledStore() : [] {
            XmlElement empty("SaveLoadUtilitySave");
            empty.AddChild("Ints");
            empty.AddChild("Strings");
            return empty;
        }();
        EXPECT_EQ(XmlRecordWriter::Write(root), WithXsiFirst(*expected));
    }
}

TEST(XmlRecord, ReadsStoredRecordsInEitherDeclarationOrderAndLineBreak) {
    auto text = testing::ReadTestText("records/keystore/filled.xml");
    if (!text) {
        GTEST_SKIP() << "recorded records not found under " << VANTRELL_TESTDATA_DIR;
    }
    std::string crlf;
    for (char c : *text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    for (const std::string& variant : {*text, WithXsiFirst(*text), crlf}) {
        auto result = XmlRecordReader::Read(variant);
        ASSERT_TRUE(result.ok()) << result.error;
        XmlElement expected = FilledStore();
        // The reader also reports the root's namespace declarations; compare the content.
        EXPECT_EQ(result.root->Children(), expected.Children());
        EXPECT_EQ(result.root->Name(), "SaveLoadUtilitySave");
    }
}

TEST(XmlRecord, WriteThenReadKeepsTextExactly) {
    XmlElement root("R");
    root.AddChild("Text", "  leading & trailing <blanks>  ");
    root.AddChild("Empty");
    auto& nested = root.AddChild("Nested");
    nested.AddChild("Deeper", "x");
    const std::string written = XmlRecordWriter::Write(root);
    EXPECT_NE(written.find("  <Empty />\n"), std::string::npos);
    EXPECT_NE(written.find("    <Deeper>x</Deeper>\n"), std::string::npos);
    auto read = XmlRecordReader::Read(written);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.root->Children(), root.Children());
}

TEST(XmlRecord, ValuesSurviveLineBreaksBlanksAndControlCharacters) {
    const std::string values[] = {"a\r\nb", "\r", "   ", "\t", " x ", "\x01\x1F", "line\nbreak", "q\"'"};
    XmlElement root("R");
    for (const auto& value : values) {
        root.AddChild("V", value).AddAttribute("a", value);
    }
    auto read = XmlRecordReader::Read(XmlRecordWriter::Write(root));
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.root->Children().size(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(read.root->Children()[i].Text(), values[i]) << i;
        EXPECT_EQ(*read.root->Children()[i].FindAttribute("a"), values[i]) << i;
    }
}

TEST(XmlRecord, IgnoresTheDeclaredEncoding) {
    // Stored records say utf-16 but are UTF-8 text; so may a record that says anything else.
    for (const char* encoding : {"utf-16", "iso-8859-1", "utf-8"}) {
        const std::string text =
            std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<R><V>Pусский – é</V></R>";
        auto read = XmlRecordReader::Read(text);
        ASSERT_TRUE(read.ok()) << encoding << ": " << read.error;
        EXPECT_EQ(read.root->Child("V")->Text(), "Pусский – é");
    }
}

TEST(XmlRecord, RefusesDoctypeEntitiesAndMalformedText) {
    std::string deep;
    for (int i = 0; i < 100; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < 100; ++i) {
        deep += "</a>";
    }
    const std::string bad[] = {
        "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r/>",
        "<r>&e;</r>",
        "<r>&#;</r>",
        "<r>&amp</r>",
        "<r><a></r>",
        "",
        "just text",
        "<a/><b/>",
        deep,
    };
    for (const auto& text : bad) {
        auto read = XmlRecordReader::Read(text);
        EXPECT_FALSE(read.ok()) << text.substr(0, 60);
        EXPECT_FALSE(read.error.empty());
    }
    auto ok = XmlRecordReader::Read("<r a=\"1\"><!-- & --><![CDATA[<&>]]>&lt;&#65;&#x42;</r>");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.root->Text(), "<&><AB");
    EXPECT_EQ(*ok.root->FindAttribute("a"), "1");
}

}  // namespace
}  // namespace serialization
