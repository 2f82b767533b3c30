/*
 * Runs a table of byte strings through the UTF-8 check, from well-formed text of one to four bytes
 * to truncated, overlong, surrogate and out-of-range sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

TEST(Utf8Test, WellFormedTextOnly) {
    struct Case {
        const char* label;
        // A std::string, not a plain pointer, so that the row with a nul inside keeps its full
        // length of three.
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ascii", "Launcher/Canvas", true},
        {"two bytes", "Zo\xC3\xAB", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x8E\xAE", true},
        {"last code point", "\xF4\x8F\xBF\xBF", true},
        {"nul inside", std::string("a\0b", 3), true},
        {"latin-1 byte", "Zo\xEB", false},
        {"stray continuation", "\x80", false},
        {"cut short", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above the last code point", "\xF4\x90\x80\x80", false},
        {"lead without room", "ab\xF0", false},
        {"bad continuation", "\xE2\x28\xA1", false},
    };
    for (const Case& c : cases) {
        // The label names the failing row, since the raw bytes may not print.
        EXPECT_EQ(engine::Utf8::IsValid(c.text), c.valid) << c.label;
    }
}

}  // namespace
