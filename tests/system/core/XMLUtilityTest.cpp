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
    void WriteXml(serialization::XmlElement& root) const {
        root.AddChild("Label", Label);
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, Level).ptr;
        root.AddChild("Level", std::string(digits, end));
    }
    static std::optional<VolumeRecord> ReadXml(const serialization::XmlElement& root) {
        const auto* label = root.Child("Label");
        const auto* level = root.Child("Level");
        if (!label || !level) {
            return std::nullopt;
        }
        VolumeRecord record{label->Text(), 0};
        const auto& text = level->Text();
        if (std::from_chars(text.data(), text.data() + text.size(), record.Level).ec != std::errc()) {
            return std::nullopt;
        }
        return record;
    }
    bool operator==(const VolumeRecord&) const = default;
};

// Written through a base reference, a record still names its own type.
struct BaseRecord {
    virtual ~BaseRecord() = default;
    virtual std::string XmlName() const { return "BaseRecord"; }
    virtual void WriteXml(serialization::XmlElement&) const {}
};
struct DerivedRecord : BaseRecord {
    std::string XmlName() const override { return "DerivedRecord"; }
    void WriteXml(serialization::XmlElement& root) const override { root.AddChild("Extra", "1"); }
};

TEST(XMLUtility, ToXMLWritesTheStoredRecordForm) {
    const std::string text = XMLUtility::ToXML(VolumeRecord{"a<b", 3});
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<VolumeRecord xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Label>a&lt;b</Label>\n"
              "  <Level>3</Level>\n"
              "</VolumeRecord>");
    EXPECT_EQ(XMLUtility::FromXML<VolumeRecord>(text), (VolumeRecord{"a<b", 3}));
    const DerivedRecord derived;
    const BaseRecord& base = derived;
    EXPECT_NE(XMLUtility::ToXML(base).find("<DerivedRecord "), std::string::npos);
}

TEST(XMLUtility, FromXMLAnswersNothingForOtherTypesOrMalformedText) {
    std::string error;
    EXPECT_EQ(XMLUtility::FromXML<VolumeRecord>("<Other><Label/></Other>", &error), std::nullopt);
    EXPECT_NE(error.find("not a VolumeRecord"), std::string::npos);
    EXPECT_EQ(XMLUtility::FromXML<VolumeRecord>("<VolumeRecord><Label>", &error), std::nullopt);
    EXPECT_NE(error.find("malformed"), std::string::npos);
}

TEST(XMLUtility, StructFromXMLGivesDefaultForNilAndFailsTheCastOtherwise) {
    std::string error;
    auto nil = XMLUtility::StructFromXML<VolumeRecord>(
        R"(<VolumeRecord xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:nil="true" />)");
    EXPECT_EQ(nil, VolumeRecord{});
    EXPECT_EQ(XMLUtility::StructFromXML<VolumeRecord>("<Other />", &error), std::nullopt);
    EXPECT_NE(error.find("invalid cast"), std::string::npos);
}

}  // namespace
