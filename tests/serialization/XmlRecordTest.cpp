/*
 * Checks the XML record writer, reader, in-place document and escaping against recorded files,
 * literal documents and trees built by hand. FilledStore is the tree that the recorded filled.xml
 * stands for, so one tree serves both the writing and the reading test. Further tests write a
 * tree, read it back and compare children, which catches text lost on either side.
 * EscapedByteByByte is a plain second implementation that XmlText must agree with. Tests that need
 * recorded files skip without them; the others carry their own input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestData.h"
#include "serialization/XmlRecordDocument.h"
#include "serialization/XmlRecordReader.h"
#include "serialization/XmlRecordWriter.h"
#include "serialization/XmlText.h"

namespace serialization {
namespace {

// The older serializer declared xsd first; this edition writes xsi first.
std::string WithXsiFirst(std::string text) {
    const std::string xsd = R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
    const std::string xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
    // Matches only when the two declarations stand side by side with xsd first. Text that already
    // has xsi first comes back unchanged, so the call can be applied to either form.
    const auto at = text.find(xsd + xsi);
    if (at != std::string::npos) {
        text.replace(at, xsd.size() + xsi.size(), xsi + xsd);
    }
    return text;
}

// A null value leaves the Value child out, while a pointer to an empty string adds a Value child
// with empty text. FilledStore uses both, as NullValue and Empty, and the writer and reader must
// keep them apart.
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
    // Numbers are held as text here; Negative is the smallest 32-bit integer, whose digits must
    // come through unaltered.
    for (auto [key, value] : {std::pair<std::string, std::string>{"FPSLimit", "2"},
                              {"EP01_Data_HasSword", "1"},
                              {"Qv_ActiveProfile", "0"},
                              {"Negative", "-2147483648"}}) {
        ints.AddChild(Pair("SerializableKeyValuePairOfStringInt32", key, &value));
    }
    auto& strings = root.AddChild("Strings");
    // Escaped mixes characters that content must escape (<, > and &) with quotes, which are
    // escaped only inside attributes. Unicode holds multi-byte characters that are written as they
    // are.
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
    // GTEST_SKIP returns from the test body, so the first absent file ends the loop as well.
    for (const char* file : {"records/keystore/filled.xml", "records/keystore/empty.xml"}) {
        SCOPED_TRACE(file);
        auto expected = testing::ReadTestText(file);
        if (!expected) {
            GTEST_SKIP() << "recorded records not found under " << VANTRELL_TESTDATA_DIR;
        }
        // The file name picks the tree: the filled one, or a root whose Ints and Strings have no
        // children.
        XmlElement root = std::string(file).find("filled") != std::string::npos ? FilledStore() : [] {
            XmlElement empty("SaveLoadUtilitySave");
            empty.AddChild("Ints");
            empty.AddChild("Strings");
            return empty;
        }();
        // Compares whole strings, so the XML declaration, indentation and line breaks count too;
        // only the order of the two namespace declarations is evened out first.
        EXPECT_EQ(XmlRecordWriter::Write(root), WithXsiFirst(*expected));
    }
}

TEST(XmlRecord, ReadsStoredRecordsInEitherDeclarationOrderAndLineBreak) {
    auto text = testing::ReadTestText("records/keystore/filled.xml");
    if (!text) {
        GTEST_SKIP() << "recorded records not found under " << VANTRELL_TESTDATA_DIR;
    }
    // Puts a CR before each LF, to give the reader the same record with the other line break.
    std::string crlf;
    for (char c : *text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    for (const std::string& variant : {*text, WithXsiFirst(*text), crlf}) {
        auto result = XmlRecordReader::Read(variant);
        ASSERT_TRUE(result) << result.Message();
        XmlElement expected = FilledStore();
        // The reader also reports the root's namespace declarations; compare the content.
        EXPECT_EQ(result->Children(), expected.Children());
        // Comparing children says nothing about the root itself, so its name is checked
        // separately.
        EXPECT_EQ(result->Name(), "SaveLoadUtilitySave");
    }
}

TEST(XmlRecord, WriteThenReadKeepsTextExactly) {
    XmlElement root("R");
    root.AddChild("Text", "  leading & trailing <blanks>  ");
    root.AddChild("Empty");
    auto& nested = root.AddChild("Nested");
    nested.AddChild("Deeper", "x");
    const std::string written = XmlRecordWriter::Write(root);
    // Indentation is two spaces a level: Empty at depth one gets two, Deeper at depth two gets
    // four. An element without content closes itself, with a space before the slash.
    EXPECT_NE(written.find("  <Empty />\n"), std::string::npos);
    EXPECT_NE(written.find("    <Deeper>x</Deeper>\n"), std::string::npos);
    auto read = XmlRecordReader::Read(written);
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read->Children(), root.Children());
}

TEST(XmlRecord, ValuesSurviveLineBreaksBlanksAndControlCharacters) {
    using namespace std::string_literals;
    // NUL and the other characters XML 1.0 cannot carry (controls, U+FFFE, a lone surrogate, bytes that are
    // no UTF-8) are written as references or as they are, and read back the same.
    const std::string values[] = {"a\r\nb",       "\r",           "   ",          "\t",       " x ",
                                  "\x01\x1F",     "line\nbreak",  "q\"'",         "a\0b"s,    "\0"s,
                                  "\x0B\x0C\x7F", "\xEF\xBF\xBE", "\xED\xA0\x80", "\xFF\xFE", "&#x0;"};
    // Each value goes in twice, as content and as an attribute, because attributes also escape
    // quotes, tabs and newlines. The last value only looks like a reference: it must come back as
    // those five characters, not as a NUL.
    XmlElement root("R");
    for (const auto& value : values) {
        root.AddChild("V", value).AddAttribute("a", value);
    }
    auto read = XmlRecordReader::Read(XmlRecordWriter::Write(root));
    ASSERT_TRUE(read) << read.Message();
    // Must stop the test on a mismatch, since the loop below indexes the children by the position
    // of the value.
    ASSERT_EQ(read->Children().size(), std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(read->Children()[i].Text(), values[i]) << i;
        EXPECT_EQ(*read->Children()[i].FindAttribute("a"), values[i]) << i;
    }
}

// Escaping byte by byte, as the fast scan of the writer must come out.
std::string EscapedByteByByte(std::string_view text, bool attribute) {
    std::string out;
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (attribute && c == '"') {
            out += "&quot;";
        } else if (byte < 0x20 && (attribute || (c != '\n' && c != '\t'))) {
            // Writes the shortest hex form: a tab gives &#x9; and 0x1F gives &#x1F;. Tab and
            // newline get here only for attributes, a carriage return for content too, as a parser
            // would otherwise turn it into a newline.
            constexpr char hex[] = "0123456789ABCDEF";
            out += "&#x";
            if (byte >= 0x10) {
                out += hex[byte >> 4];
            }
            out += hex[byte & 0x0F];
            out += ';';
        } else {
            // 0x7F and the bytes from 0x80 up pass unchanged, so even a broken UTF-8 sequence
            // stays as it was.
            out += c;
        }
    }
    return out;
}

TEST(XmlRecord, EscapesEveryByteThatNeedsItWhereverItFalls) {
    using namespace std::string_literals;
    // Lengths around the eight-byte steps of the scan, with one or two bytes that may need escaping at
    // every place, among plain ASCII and UTF-8 bytes.
    const std::string specials = "&<>\"\n\t\r\x01\x1F\0\x7F\xC3"s;
    for (const std::string& filler :
         {"abcdefghijklmnopqrstuvwxyz"s, "\xC3\xA9\xE2\x80\x93Pycc\xD0\xBA\xD0\xB8\xD0\xB9 x"s}) {
        // Lengths 1 to 19 cover texts shorter than one step, exactly one or two steps, and two
        // steps with a tail of three.
        for (std::size_t length = 1; length <= 19; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                for (char first : specials) {
                    // The UTF-8 filler is shorter than the longest length: it repeats.
                    std::string text = (filler + filler).substr(0, length);
                    text[at] = first;
                    // Picks a second place and byte from the first. With length 8 and at 0, place
                    // 3 gets specials[8], which is 0x1F. With length 7 and at 1, 8 % 7 is 1 again,
                    // so the second byte replaces the first and only one is left.
                    text[(at * 5 + 3) % length] = specials[(at + length) % specials.size()];
                    std::string content;
                    XmlText::AppendEscaped(content, text);
                    ASSERT_EQ(content, EscapedByteByByte(text, false)) << ::testing::PrintToString(text);
                    std::string attribute;
                    XmlText::AppendEscapedAttribute(attribute, text);
                    ASSERT_EQ(attribute, EscapedByteByByte(text, true)) << ::testing::PrintToString(text);
                }
            }
        }
    }
}

TEST(XmlRecord, TextReadInPlaceEqualsTheCopiedText) {
    // One run of text as the writers put it, references, CDATA beside text, nothing, and a document whose
    // NUL reference leaves every reference for the reader to resolve.
    for (const char* text : {"<r><a>plain</a><b>x&amp;y&lt;&#65;</b><c>p<![CDATA[<q>]]>r</c><d/></r>",
                             "<r><a>plain</a><b>x&amp;y&#0;z</b><c>p<![CDATA[<q>]]>r</c><d/></r>"}) {
        SCOPED_TRACE(text);
        auto document = XmlRecordDocument::Parse(text);
        ASSERT_TRUE(document) << document.Message();
        // Starts with old content and is shared by the children, so a read that appended to it or
        // returned what was left there would show up.
        std::string scratch = "left over";
        int children = 0;
        for (XmlNode child = document->Root().FirstChild(); child; child = child.Next()) {
            EXPECT_EQ(child.Text(scratch), child.Text()) << child.Name();
            ++children;
        }
        // Without the count, a sibling walk that stopped early would pass with fewer comparisons.
        EXPECT_EQ(children, 4);
    }
}

TEST(XmlRecord, BlanksBesideElementsReadTheSameTheSecondTime) {
    // A parsed character-referenced blank next to an element is text that a blank written as it is
    // would lose on the next read.
    for (const char* text :
         {"<r><m>&#32;<a/></m></r>", "<r><m><a/>&#x9;&#xA;</m></r>", "<r><m>&#32;x<a/></m></r>"}) {
        SCOPED_TRACE(text);
        auto first = XmlRecordReader::Read(text);
        ASSERT_TRUE(first) << first.Message();
        // The first read has already resolved the references into plain blanks, so the writer must
        // see from the tree alone that they need references again.
        const std::string written = XmlRecordWriter::Write(*first);
        auto second = XmlRecordReader::Read(written);
        ASSERT_TRUE(second) << second.Message() << "\n" << written;
        EXPECT_EQ(second->Children(), first->Children()) << written;
    }
    XmlElement root("R");
    root.AddChild("Blank", " ");
    // Newline and space beside a child element: the writer has to spell out both, where Blank
    // above keeps its single space.
    XmlElement& mixed = root.AddChild("Mixed", "\n ");
    mixed.AddChild("Child", "x");
    const std::string written = XmlRecordWriter::Write(root);
    // All of an element's content, a blank stays as it is; beside an element it becomes references.
    EXPECT_NE(written.find("<Blank> </Blank>"), std::string::npos) << written;
    EXPECT_NE(written.find("<Mixed>&#xA;&#x20;<Child>x</Child>"), std::string::npos) << written;
    auto read = XmlRecordReader::Read(written);
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(read->Children(), root.Children());
}

TEST(XmlRecord, WriterInOnePassMatchesTheTreeAndClosesWhatIsOpen) {
    XmlElement root("R");
    root.AddAttribute("a", "1");
    XmlElement& list = root.AddChild("List", "text");
    list.AddChild("Key", "k");
    list.AddChild("Empty");
    XmlRecordWriter out("R");
    out.Attribute("a", "1");
    out.Open("List");
    out.Text("text");
    out.Element("Key", "k");
    out.Element("Empty");
    // List is still open here, so Finish has to close it and then the root. It is called on an
    // rvalue, and the writer isn't used again.
    EXPECT_EQ(std::move(out).Finish(), XmlRecordWriter::Write(root));
    // Pins the literal form, since two outputs that are merely equal could be wrong alike. Text
    // directly inside List suppresses the line break before Key, while Empty after it gets a line
    // of its own.
    EXPECT_EQ(XmlRecordWriter::Write(root),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<R xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" a=\"1\">\n"
              "  <List>text<Key>k</Key>\n"
              "    <Empty />\n"
              "  </List>\n"
              "</R>");
}

TEST(XmlRecord, IgnoresTheDeclaredEncoding) {
    // Stored records say utf-16 but are UTF-8 text; so may a record that says anything else.
    for (const char* encoding : {"utf-16", "iso-8859-1", "utf-8"}) {
        // The bytes after the declaration are the same in the three documents. Decoding by the
        // declared iso-8859-1 would turn the two bytes of é into two characters and fail the
        // comparison.
        const std::string text =
            std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<R><V>Pусский – é</V></R>";
        auto read = XmlRecordReader::Read(text);
        ASSERT_TRUE(read) << encoding << ": " << read.Message();
        EXPECT_EQ(read->Child("V")->Text(), "Pусский – é");
    }
}

TEST(XmlRecord, RefusesDoctypeEntitiesAndMalformedText) {
    // One hundred nested elements, properly closed, so nothing but a limit on depth can refuse
    // this text.
    std::string deep;
    for (int i = 0; i < 100; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < 100; ++i) {
        deep += "</a>";
    }
    // Covers document types, undeclared entities in content and in an attribute, broken
    // references, mismatched tags, no root and two roots. 0x110000 is one past the last Unicode
    // code point, and 99999999999 doesn't fit in 32 bits, so a parser that let it wrap could take
    // it for a valid character.
    const std::string bad[] = {
        "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>",
        "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r/>",
        "<r>&e;</r>",
        "<r>&#;</r>",
        "<r>&amp</r>",
        "<r>&#x110000;</r>",
        "<r>&#99999999999;</r>",
        "<r a=\"&e;\"/>",
        "<r><a></r>",
        "",
        "just text",
        "<a/><b/>",
        deep,
    };
    for (const auto& text : bad) {
        auto read = XmlRecordReader::Read(text);
        EXPECT_FALSE(read) << text.substr(0, 60);
        EXPECT_FALSE(read.Message().empty());
    }
    auto ok = XmlRecordReader::Read("<r a=\"1\"><!-- & --><![CDATA[<&>]]>&lt;&#65;&#x42;</r>");
    ASSERT_TRUE(ok) << ok.Message();
    // The comment contributes nothing, the CDATA section gives <&> literally, and the references
    // give <, A (65) and B (0x42), joined into one text.
    EXPECT_EQ(ok->Text(), "<&><AB");
    EXPECT_EQ(*ok->FindAttribute("a"), "1");
}

}  // namespace
}  // namespace serialization
