#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "serialization/XmlElement.h"
#include "serialization/XmlRecordReader.h"
#include "serialization/XmlRecordWriter.h"

// A record type that XMLUtility writes: it names its root element from the object itself,
// so a record reached through a base type is written as what it is, and fills the root.
template <typename T>
concept XmlWritableRecord = requires(const T& record, serialization::XmlElement& root) {
    { record.XmlName() } -> std::convertible_to<std::string>;
    record.WriteXml(root);
};

// A record type that XMLUtility reads: its root element name, and a reader that answers
// nothing when the element does not hold a valid T.
template <typename T>
concept XmlReadableRecord = requires(const serialization::XmlElement& root) {
    { T::XmlTypeName() } -> std::convertible_to<std::string>;
    { T::ReadXml(root) } -> std::same_as<std::optional<T>>;
};

// Typed records to XML text and back, in the stored record form: the utf-16 declaration,
// the xsi and xsd namespace declarations on the root, two spaces of indent a level.
class XMLUtility {
public:
    template <XmlWritableRecord T>
    static std::string ToXML(const T& record) {
        serialization::XmlElement root(std::string(record.XmlName()));
        record.WriteXml(root);
        return serialization::XmlRecordWriter::Write(root);
    }

    // The record held by `xmlText`; nothing when the text is malformed (the reason goes to
    // `error`) or its root is not a T.
    template <XmlReadableRecord T>
    static std::optional<T> FromXML(std::string_view xmlText, std::string* error = nullptr) {
        auto parsed = serialization::XmlRecordReader::Read(xmlText);
        if (!parsed.ok()) {
            SetError(error, parsed.error);
            return std::nullopt;
        }
        if (parsed.root->Name() != T::XmlTypeName()) {
            SetError(error,
                     "the record is a " + parsed.root->Name() + ", not a " + std::string(T::XmlTypeName()));
            return std::nullopt;
        }
        auto record = T::ReadXml(*parsed.root);
        if (!record) {
            SetError(error, "the " + parsed.root->Name() + " record does not hold valid values");
        }
        return record;
    }

    // As FromXML, but a root marked nil (xsi:nil="true") yields a default T, and a root of
    // another type is an invalid-cast error.
    template <XmlReadableRecord T>
    requires std::default_initializable<T>
    static std::optional<T> StructFromXML(std::string_view xmlText, std::string* error = nullptr) {
        auto parsed = serialization::XmlRecordReader::Read(xmlText);
        if (!parsed.ok()) {
            SetError(error, parsed.error);
            return std::nullopt;
        }
        const std::string* nil = parsed.root->FindAttribute("xsi:nil");
        if (nil && *nil == "true") {
            return T{};
        }
        if (parsed.root->Name() != T::XmlTypeName()) {
            SetError(error,
                     "invalid cast from " + parsed.root->Name() + " to " + std::string(T::XmlTypeName()));
            return std::nullopt;
        }
        auto record = T::ReadXml(*parsed.root);
        if (!record) {
            SetError(error, "the " + parsed.root->Name() + " record does not hold valid values");
        }
        return record;
    }

private:
    static void SetError(std::string* error, const std::string& message) {
        if (error) {
            *error = message;
        }
    }
};
