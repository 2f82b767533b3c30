/*
 * Builds a record by appending to one string as calls come in nested order: Attribute while the
 * start tag is still open, then Text, Open or Element, then Close. The tag's end is held back so
 * that Close can still make an empty element self-closed. The stack of open elements supplies the
 * indentation and the closing names. Blank text is remembered after it is written, because an
 * element following it forces it to be rewritten as references.
 */
#include "serialization/XmlRecordWriter.h"

#include "serialization/XmlText.h"

namespace serialization {

XmlRecordWriter::XmlRecordWriter(std::string_view rootName, std::size_t sizeHint) {
    out_.reserve(sizeHint);
    out_ += R"(<?xml version="1.0" encoding="utf-16"?>)";
    Open(rootName);
    Attribute("xmlns:xsi", kSchemaInstanceNamespace);
    Attribute("xmlns:xsd", kSchemaNamespace);
}

void XmlRecordWriter::Attribute(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    XmlText::AppendEscapedAttribute(out_, value);
    out_ += '"';
}

// The start tag of the innermost element ends once something goes inside it.
void XmlRecordWriter::EnterContent() {
    if (startTagOpen_) {
        out_ += '>';
        startTagOpen_ = false;
    }
}

// An element starts its own line unless it follows text, which a line break would change.
void XmlRecordWriter::StartLine() {
    if (afterText_) {
        return;
    }
    static constexpr std::string_view kIndents = "\n                                ";
    // One line break and two spaces for each open element: with two open, the width is 5. Close
    // pops its element first, so an end tag lines up with its start tag.
    const std::size_t width = 1 + 2 * open_.size();
    if (width <= kIndents.size()) {
        out_.append(kIndents.data(), width);
    } else {
        out_ += '\n';
        out_.append(width - 1, ' ');
    }
}

void XmlRecordWriter::Open(std::string_view name) {
    EnterContent();
    // The blanks written so far turn out to stand beside an element, where a reader would drop
    // them. They are the last thing in `out_`, so they are cut off and written again: a single
    // space becomes `&#x20;`.
    if (blankAt_ != std::string::npos) {
        out_.resize(blankAt_);
        XmlText::AppendAsReferences(out_, blank_);
        blankAt_ = std::string::npos;
    }
    StartLine();
    out_ += '<';
    out_ += name;
    if (!open_.empty()) {
        open_.back().holdsElements = true;
    }
    open_.push_back({name});
    startTagOpen_ = true;
    afterText_ = false;
}

void XmlRecordWriter::Text(std::string_view text) {
    if (text.empty()) {
        return;
    }
    EnterContent();
    const bool blank = XmlText::IsWhitespace(text);
    if (blank && open_.back().holdsElements) {
        XmlText::AppendAsReferences(out_, text);
    } else {
        // Once other characters are present the whole run survives reading, so earlier blanks may
        // stay as they are. Blanks that follow such text need no record either; only a run that is
        // blank from its start is tracked.
        if (!blank) {
            blankAt_ = std::string::npos;
        } else if (!afterText_ || blankAt_ != std::string::npos) {
            if (blankAt_ == std::string::npos) {
                blankAt_ = out_.size();
                blank_.clear();
            }
            blank_ += text;
        }
        XmlText::AppendEscaped(out_, text);
    }
    afterText_ = true;
}

void XmlRecordWriter::Close() {
    blankAt_ = std::string::npos;
    // The name is taken before the pop, which destroys the stack entry.
    const std::string_view name = open_.back().name;
    open_.pop_back();
    if (startTagOpen_) {
        out_ += " />";
        startTagOpen_ = false;
    } else {
        StartLine();
        out_ += "</";
        out_ += name;
        out_ += '>';
    }
    afterText_ = false;
}

void XmlRecordWriter::Element(std::string_view name, std::string_view text) {
    // Open, Text and Close in one, for the many small elements of a record.
    EnterContent();
    // Pending blanks of the parent need the rewrite that Open does, so only then is the longer way
    // taken.
    if (blankAt_ != std::string::npos) {
        Open(name);
        Text(text);
        Close();
        return;
    }
    StartLine();
    out_ += '<';
    out_ += name;
    if (!open_.empty()) {
        open_.back().holdsElements = true;
    }
    if (text.empty()) {
        out_ += " />";
    } else {
        out_ += '>';
        // Blank text can stay unchanged here, as nothing else can join it inside this element.
        XmlText::AppendEscaped(out_, text);
        out_ += "</";
        out_ += name;
        out_ += '>';
    }
    afterText_ = false;
}

std::string XmlRecordWriter::Finish() && {
    while (!open_.empty()) {
        Close();
    }
    return std::move(out_);
}

void XmlRecordWriter::WriteContent(const XmlElement& element) {
    // Attributes go first, since the text or a child would end the start tag.
    for (const auto& [name, value] : element.Attributes()) {
        Attribute(name, value);
    }
    Text(element.Text());
    for (const XmlElement& child : element.Children()) {
        Open(child.Name());
        WriteContent(child);
        Close();
    }
}

std::string XmlRecordWriter::Write(const XmlElement& root) {
    XmlRecordWriter out(root.Name());
    out.WriteContent(root);
    return std::move(out).Finish();
}

}  // namespace serialization
