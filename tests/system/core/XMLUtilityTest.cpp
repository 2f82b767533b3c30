/*
 * Round-trips a small record through XMLUtility and checks the exact text written, the messages
 * for input that does not fit, and the nil form. VolumeRecord carries what the templates work
 * with: XmlName and WriteXml on the way out, XmlTypeName and ReadXml on the way in. The two
 * virtual records serve one check, that the root element is named by the object and not by the
 * reference it is passed through.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "core/XMLUtility.h"

namespace {

// A small record in the shape the save manager stores.
struct VolumeRecord {
    std::string Label;
    int Level = 0;

    static std::string XmlTypeName() { return "VolumeRecord"; }
    std::string XmlName() const { return XmlTypeName(); }
    void WriteXml(serialization::XmlRecordWriter& out) const {
        out.Element("Label", Label);
        // Twelve characters hold the longest 32-bit value, -2147483648 with its 11, so to_chars
        // has room and its error code goes unread. It writes no terminating null, which is why the
        // length is taken as end - digits.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, Level).ptr;
        out.Element("Level", std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    static base::Result<VolumeRecord> ReadXml(const serialization::XmlNode& root) {
        const serialization::XmlNode label = root.Child("Label");
        const serialization::XmlNode level = root.Child("Level");
        // An empty element counts as present: with <Label/> the record gets an empty label and
        // reading goes on to Level.
        if (!label || !level) {
            return base::Error("no Label or no Level");
        }
        VolumeRecord record{label.Text(), 0};
        const std::string text = level.Text();
        // Both letters and a number too large for int set the error code, so either ends in the
        // error below. The text is kept in a local because from_chars works on pointers into it.
        if (std::from_chars(text.data(), text.data() + text.size(), record.Level).ec != std::errc()) {
            return base::Error("Level is not a number");
        }
        return record;
    }
    bool operator==(const VolumeRecord&) const = default;
};

// Written through a base reference, a record still names its own type.
struct BaseRecord {
    virtual ~BaseRecord() = default;
    virtual std::string XmlName() const { return "BaseRecord"; }
    virtual void WriteXml(serialization::XmlRecordWriter&) const {}
};
struct DerivedRecord : BaseRecord {
    std::string XmlName() const override { return "DerivedRecord"; }
    void WriteXml(serialization::XmlRecordWriter& out) const override { out.Element("Extra", "1"); }
};

TEST(XMLUtility, ToXMLWritesTheStoredRecordForm) {
    const std::string text = XMLUtility::ToXML(VolumeRecord{"a<b", 3});
    // The less-than sign of the label must come out escaped, and no newline follows the closing
    // tag. The declaration says utf-16 although the text sits in a byte string; FromXML below
    // takes it as it is.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<VolumeRecord xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Label>a&lt;b</Label>\n"
              "  <Level>3</Level>\n"
              "</VolumeRecord>");
    const auto read = XMLUtility::FromXML<VolumeRecord>(text);
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(*read, (VolumeRecord{"a<b", 3}));
    const DerivedRecord derived;
    const BaseRecord& base = derived;
    EXPECT_NE(XMLUtility::ToXML(base).find("<DerivedRecord "), std::string::npos);
}

TEST(XMLUtility, FromXMLAnswersNothingForOtherTypesOrMalformedText) {
    const auto other = XMLUtility::FromXML<VolumeRecord>("<Other><Label/></Other>");
    EXPECT_FALSE(other);
    EXPECT_NE(other.Message().find("not a VolumeRecord"), std::string::npos);
    // The root name fits here, so the message can only come from the unclosed elements.
    const auto malformed = XMLUtility::FromXML<VolumeRecord>("<VolumeRecord><Label>");
    EXPECT_FALSE(malformed);
    EXPECT_NE(malformed.Message().find("malformed"), std::string::npos);
    const auto invalid =
        XMLUtility::FromXML<VolumeRecord>("<VolumeRecord><Label/><Level>x</Level></VolumeRecord>");
    EXPECT_FALSE(invalid);
    EXPECT_NE(invalid.Message().find("Level is not a number"), std::string::npos);
}

TEST(XMLUtility, StructFromXMLGivesDefaultForNilAndFailsTheCastOtherwise) {
    // The nil element has no Label and no Level, which ReadXml would refuse; xsi:nil has to be
    // answered with a default record before that.
    auto nil = XMLUtility::StructFromXML<VolumeRecord>(
        R"(<VolumeRecord xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:nil="true" />)");
    ASSERT_TRUE(nil) << nil.Message();
    EXPECT_EQ(*nil, VolumeRecord{});
    const auto other = XMLUtility::StructFromXML<VolumeRecord>("<Other />");
    EXPECT_FALSE(other);
    EXPECT_NE(other.Message().find("invalid cast"), std::string::npos);
}

}  // namespace
