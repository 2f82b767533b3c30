/*
 * Checks a byte string for well-formed UTF-8 in one forward pass, stopping at the first bad
 * sequence; empty text is valid.
 */
#include "engine/Utf8.h"

namespace engine {

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // char may be signed, so bytes from 0x80 up must be made unsigned before the range checks.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;  // bounds of the second byte, which rule out overlongs and surrogates
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // Guards the reads below. E2 82 at the end of the text leaves 2 bytes where 3 are needed
        // and fails; E2 82 AC passes.
        if (text.size() - i < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace engine
