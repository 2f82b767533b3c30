/*
 * Fills a format text in one pass from left to right, copying plain characters and replacing each
 * placeholder with its argument, padded to the asked width. Format finds the closing brace and
 * ParsePlaceholder reads what lies between; malformed input is never an error, it goes to the
 * output unchanged.
 */
#include "core/CompositeFormat.h"

#include <charconv>
#include <cstdlib>

namespace {

// Parses "index[,alignment][:format]" (the text between the braces); the format part is accepted and
// ignored, since every argument arrives as text already.
bool ParsePlaceholder(std::string_view body, std::size_t& index, int& alignment) {
    // The colon is cut off before the comma is looked for, so a comma inside the format part, as
    // in "{0:#,0}", is not taken for an alignment.
    const std::size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
        body = body.substr(0, colon);
    }
    std::string_view indexText = body;
    std::string_view alignText;
    const std::size_t comma = body.find(',');
    if (comma != std::string_view::npos) {
        indexText = body.substr(0, comma);
        alignText = body.substr(comma + 1);
    }
    auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The whole text has to be a number: "1x" stops early at the x and is refused, as is " 1" for
    // its leading space.
    if (ec != std::errc() || end != indexText.data() + indexText.size() || indexText.empty()) {
        return false;
    }
    alignment = 0;
    if (!alignText.empty()) {
        auto [alignEnd, alignEc] =
            std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
        if (alignEc != std::errc() || alignEnd != alignText.data() + alignText.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is read.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            i += 2;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        std::size_t index = 0;
        int alignment = 0;
        // The order matters: the substring needs a found brace, and index is only meaningful after
        // a successful parse. With two arguments "{2}" is copied as it stands; an unclosed brace
        // copies the rest of the text.
        if (close == std::string_view::npos ||
            !ParsePlaceholder(format.substr(i + 1, close - i - 1), index, alignment) ||
            index >= args.size()) {
            const std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        const std::string& text = args[index];
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        // Compared first because the unsigned subtraction would wrap for a long text. For "{0,-8}"
        // and "abc" the pad is 5, added after the text; "{0,8}" puts it in front. Longer texts are
        // not cut.
        const std::size_t pad = width > text.size() ? width - text.size() : 0;
        if (alignment > 0) {
            out.append(pad, ' ');
        }
        out.append(text);
        if (alignment < 0) {
            out.append(pad, ' ');
        }
        i = close + 1;
    }
    return out;
}
