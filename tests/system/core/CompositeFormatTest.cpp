#include "core/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* format;
    const char* expected;
};

TEST(CompositeFormat, FillsPlaceholdersEscapesAndKeepsBadOnes) {
    const std::vector<std::string> args{"a", "bc"};
    const Case cases[] = {
        {"{0}-{1}", "a-bc"},
        {"{1}{1}{0}", "bcbca"},
        {"{{0}} {0}", "{0} a"},
        {"x }} y", "x } y"},
        {"[{1,4}]", "[  bc]"},
        {"[{1,-4}]", "[bc  ]"},
        {"{0:N2}", "a"},
        {"{2}", "{2}"},
        {"{x}", "{x}"},
        {"open {0", "open {0"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::Format(c.format, args), c.expected) << c.format;
    }
}

TEST(CompositeFormat, TextFormsOfValues) {
    EXPECT_EQ(CompositeFormat::Of("{0} {1} {2} {3} {4}", 3, 0.5f, true, std::string("s"), -1.25),
              "3 0.5 True s -1.25");
    EXPECT_EQ(CompositeFormat::Of("{0}", 1.0f), "1");
    EXPECT_EQ(CompositeFormat::Of("{0}", false), "False");
}

}  // namespace
