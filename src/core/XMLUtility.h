#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "base/Result.h"
#include "serialization/XmlRecordDocument.h"
#include "serialization/XmlRecordWriter.h"

// A record type that XMLUtility writes: it names its root element from the object itself, so a record
// reached through a base type is written as what it is, and writes the root's content in one pass.
template <typename T>
concept XmlWritableRecord = requires(const T& record, serialization::XmlRecordWriter& out) {
    { record.XmlName() } -> std::convertible_to<std::string>;
    record.WriteXml(out);
};

// A record type that XMLUtility reads: its root element name, and a reader that refuses an element that
// does not hold a valid T.
template <typename T>
concept XmlReadableRecord = requires(const serialization::XmlNode& root) {
    { T::XmlTypeName() } -> std::convertible_to<std::string>;
    { T::ReadXml(root) } -> std::same_as<base::Result<T>>;
};

// Typed records to XML text and back, in the stored record form: the utf-16 declaration, the xsi and xsd
// namespace declarations on the root, two spaces of indent a level.
class XMLUtility {
public:
    template <XmlWritableRecord T>
    static std::string ToXML(const T& record, std::size_t sizeHint = 0) {
        const std::string name(record.XmlName());
        serialization::XmlRecordWriter out(name, sizeHint);
        record.WriteXml(out);
        return std::move(out).Finish();
    }

    // The record held by `xmlText`; an error when the text is malformed or its root is not a T.
    template <XmlReadableRecord T>
    static base::Result<T> FromXML(std::string xmlText) {
        auto document = serialization::XmlRecordDocument::Parse(std::move(xmlText));
        if (!document) {
            return base::Error(document.Message());
        }
        const serialization::XmlNode root = document->Root();
        if (root.Name() != T::XmlTypeName()) {
            return base::Error("the record is a " + std::string(root.Name()) + ", not a " +
                               std::string(T::XmlTypeName()));
        }
        return Checked(T::ReadXml(root), root);
    }

    // As FromXML, but a root marked nil (xsi:nil="true") yields a default T, and a root of another type
    // is an invalid-cast error.
    template <XmlReadableRecord T>
    requires std::default_initializable<T>
    static base::Result<T> StructFromXML(std::string xmlText) {
        auto document = serialization::XmlRecordDocument::Parse(std::move(xmlText));
        if (!document) {
            return base::Error(document.Message());
        }
        const serialization::XmlNode root = document->Root();
        if (root.Attribute("xsi:nil") == "true") {
            return T{};
        }
        if (root.Name() != T::XmlTypeName()) {
            return base::Error("invalid cast from " + std::string(root.Name()) + " to " +
                               std::string(T::XmlTypeName()));
        }
        return Checked(T::ReadXml(root), root);
    }

private:
    template <typename T>
    static base::Result<T> Checked(base::Result<T> record, const serialization::XmlNode& root) {
        if (!record) {
            return base::Error("the " + std::string(root.Name()) + " record does not hold valid values (" +
                               record.Message() + ")");
        }
        return record;
    }
};
