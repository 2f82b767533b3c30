/*
 * Escapes values for XML, resolves references back into bytes, and screens a text's markup before
 * it is parsed. Both escape functions run one loop, which skips clean stretches eight bytes at a
 * time and consults a table under a mask for the rest. CheckMarkup and AppendResolved both rely on
 * ReadReference, so what the check accepts is exactly what can be resolved afterwards. Everything
 * works on bytes, and no state is kept between calls.
 */
#include "serialization/XmlText.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace serialization {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Bytes that content text (bit 1) or an attribute value (bit 2) cannot hold as they are.
constexpr std::array<std::uint8_t, 256> kEscapes = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 0x20; ++c) {
        table[c] = 3;
    }
    // These two replace the 3 set by the loop and so must follow it. Line feeds and tabs can stand
    // in content, but in an attribute value a parser would turn them into spaces. Carriage return
    // keeps its 3, because line-end handling would change it in content as well.
    table['\n'] = 2;
    table['\t'] = 2;
    table['&'] = 3;
    table['<'] = 3;
    table['>'] = 3;
    table['"'] = 2;
    return table;
}();

void AppendReference(std::string& out, unsigned char c) {
    out += "&#x";
    // A leading zero digit is left out: 0x0D gives `&#xD;`, 0x20 gives `&#x20;` and NUL gives
    // `&#x0;`.
    if (c >= 0x10) {
        out += kHex[c >> 4];
    }
    out += kHex[c & 0x0F];
    out += ';';
}

// Marks with its high bit each of the eight bytes of `word` that is below 0x20 or one of &, <, > and ":
// most words of a text hold none of these and are skipped whole. The lowest mark is always a true one
// (a false mark only follows a true one), so on a little-endian machine it says where the first such
// byte is.
std::uint64_t EscapeCandidates(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const auto hasZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    // Subtracting 0x20 sets the high bit of a smaller byte (0x1F becomes 0xFF), while 0x41 becomes
    // 0x21 and stays unmarked. `~word` removes bytes from 0x80 up, so UTF-8 sequences are not
    // marked. The terms below use XOR to turn the wanted character into a zero byte and look for
    // that.
    const std::uint64_t below = (word - 0x20 * kOnes) & ~word & kHighs;
    return below | hasZero(word ^ ('&' * kOnes)) | hasZero(word ^ ('<' * kOnes)) |
           hasZero(word ^ ('>' * kOnes)) | hasZero(word ^ ('"' * kOnes));
}

void AppendEscape(std::string& out, unsigned char c) {
    using namespace std::string_view_literals;
    switch (c) {
        case '&':
            out += "&amp;"sv;
            break;
        case '<':
            out += "&lt;"sv;
            break;
        case '>':
            out += "&gt;"sv;
            break;
        case '"':
            out += "&quot;"sv;
            break;
        default:
            AppendReference(out, c);
            break;
    }
}

void AppendEscapedWith(std::string& out, std::string_view text, std::uint8_t mask) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    // Bytes from `run` on are not appended yet; they go in one piece up to the next escape.
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            std::uint64_t word;
            // memcpy reads the word from any address, where a pointer cast would need alignment.
            std::memcpy(&word, data + i, sizeof word);
            const std::uint64_t candidates = EscapeCandidates(word);
            if (candidates == 0) {
                i += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little) {
                // In "ab<cdefg" the lowest mark is bit 23, and 23 / 8 gives byte 2, the '<'. On
                // other byte orders `i` stays put and the bytes are tested one by one.
                i += static_cast<std::size_t>(std::countr_zero(candidates)) / 8;
            }
        }
        const auto c = static_cast<unsigned char>(data[i]);
        // A mark is only a candidate: a tab is marked but needs no escape in content, so the table
        // under `mask` decides.
        if ((kEscapes[c] & mask) != 0) {
            out.append(data + run, i - run);
            AppendEscape(out, c);
            run = i + 1;
        }
        ++i;
    }
    out.append(data + run, size - run);
}

// A reference at `at` (which holds '&'): its length and the UTF-8 bytes it stands for, or nothing when
// it is not one the reader accepts.
struct Reference {
    // `length` counts the source characters to skip, `size` the bytes produced.
    std::size_t length = 0;
    char bytes[4] = {};
    std::size_t size = 0;
};

std::optional<Reference> ReadReference(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    const auto named = [&rest](std::string_view name, char c) -> std::optional<Reference> {
        if (rest.size() < name.size() || std::memcmp(rest.data(), name.data(), name.size()) != 0) {
            return std::nullopt;
        }
        Reference reference;
        reference.length = name.size();
        reference.bytes[0] = c;
        reference.size = 1;
        return reference;
    };
    // The second character leaves one name to compare, except that 'a' needs the third to tell
    // `&amp;` from `&apos;`.
    switch (rest.size() > 1 ? rest[1] : '\0') {
        case 'l':
            return named("&lt;", '<');
        case 'g':
            return named("&gt;", '>');
        case 'a':
            return rest.size() > 2 && rest[2] == 'm' ? named("&amp;", '&') : named("&apos;", '\'');
        case 'q':
            return named("&quot;", '"');
        case '#':
            break;
        default:
            return std::nullopt;
    }
    // The shortest numeric reference, such as `&#9;`, has four characters.
    if (rest.size() < 4) {
        return std::nullopt;
    }
    // Only a lowercase 'x' announces hexadecimal; an uppercase one is then read as a decimal digit
    // and refused.
    const bool hex = rest[2] == 'x';
    std::size_t i = hex ? 3 : 2;
    const std::size_t digitsStart = i;
    std::uint32_t code = 0;
    for (; i < rest.size() && rest[i] != ';'; ++i) {
        const char c = rest[i];
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            return std::nullopt;
        }
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        // Testing after each digit keeps `code` small enough that the next multiplication cannot
        // overflow 32 bits, however many digits follow.
        if (code > 0x10FFFF) {
            return std::nullopt;
        }
    }
    // Refuses a reference without digits, such as `&#x;`, and one whose semicolon never comes.
    if (i == digitsStart || i >= rest.size()) {
        return std::nullopt;
    }
    Reference reference;
    reference.length = i + 1;
    // Surrogate code points come out as their three bytes, as the writer passes such bytes through.
    if (code < 0x80) {
        reference.bytes[0] = static_cast<char>(code);
        reference.size = 1;
    } else if (code < 0x800) {
        // For `&#xE9;` this gives 0xC3 and then 0xA9, two bytes from a reference six characters
        // long.
        reference.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        reference.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        reference.size = 2;
    } else if (code < 0x10000) {
        reference.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        reference.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        reference.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        reference.size = 3;
    } else {
        reference.bytes[0] = static_cast<char>(0xF0 | (code >> 18));
        reference.bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        reference.bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        reference.bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
        reference.size = 4;
    }
    return reference;
}

std::size_t Find(std::string_view text, char c, std::size_t from) {
    // Callers may pass a position at the very end of the text, after a last reference or comment;
    // that means not found.
    if (from >= text.size()) {
        return std::string_view::npos;
    }
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found == nullptr ? std::string_view::npos
                            : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

}  // namespace

void XmlText::AppendEscaped(std::string& out, std::string_view text) {
    AppendEscapedWith(out, text, 1);
}

void XmlText::AppendEscapedAttribute(std::string& out, std::string_view text) {
    AppendEscapedWith(out, text, 2);
}

bool XmlText::IsWhitespace(std::string_view text) {
    return !text.empty() && text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

void XmlText::AppendAsReferences(std::string& out, std::string_view text) {
    for (char c : text) {
        AppendReference(out, static_cast<unsigned char>(c));
    }
}

XmlText::Markup XmlText::CheckMarkup(std::string_view text) {
    Markup markup;
    // References are rare and markup declarations rarer: jump from one to the next.
    std::size_t ampersand = Find(text, '&', 0);
    std::size_t bang = Find(text, '!', 0);
    while (ampersand != std::string_view::npos || bang != std::string_view::npos) {
        // npos is the largest value, so the comparison still picks the right cursor once the other
        // has run out.
        if (bang < ampersand) {
            // An exclamation mark without '<' before it is ordinary text.
            if (bang == 0 || text[bang - 1] != '<') {
                bang = Find(text, '!', bang + 1);
                continue;
            }
            const std::size_t open = bang - 1;
            std::size_t end = std::string_view::npos;
            if (text.substr(open, 4) == "<!--") {
                end = text.find("-->", open + 4);
                if (end == std::string_view::npos) {
                    markup.error = "unterminated comment";
                    return markup;
                }
                end += 3;
            } else if (text.substr(open, 9) == "<![CDATA[") {
                end = text.find("]]>", open + 9);
                if (end == std::string_view::npos) {
                    markup.error = "unterminated CDATA section";
                    return markup;
                }
                end += 3;
            } else {
                markup.error = "document type declarations are not accepted";
                return markup;
            }
            bang = Find(text, '!', end);
            // An ampersand inside the skipped section is not a reference, so `<![CDATA[a&b]]>`
            // passes; the cursor moves on to the first one behind it.
            if (ampersand < end) {
                ampersand = Find(text, '&', end);
            }
        } else {
            const std::optional<Reference> reference = ReadReference(text, ampersand);
            if (!reference) {
                markup.error = "entity references are not accepted";
                return markup;
            }
            markup.refersToNul = markup.refersToNul || (reference->size == 1 && reference->bytes[0] == '\0');
            ampersand = Find(text, '&', ampersand + reference->length);
        }
    }
    return markup;
}

void XmlText::AppendResolved(std::string& out, std::string_view raw) {
    std::size_t run = 0;
    // The search resumes behind each reference and never looks at produced text, so `&amp;lt;`
    // becomes `&lt;` and not '<'.
    for (std::size_t at = Find(raw, '&', 0); at != std::string_view::npos; at = Find(raw, '&', run)) {
        out.append(raw.data() + run, at - run);
        const std::optional<Reference> reference = ReadReference(raw, at);
        if (!reference) {
            out += '&';
            run = at + 1;
            continue;
        }
        out.append(reference->bytes, reference->size);
        run = at + reference->length;
    }
    out.append(raw.data() + run, raw.size() - run);
}

}  // namespace serialization
