#include "RunnerFixture.h"

namespace vantrell::acceptance {

namespace {

struct BadPadLine {
    const char* label;
    const char* line;
    const char* expected;
};

class GamepadScriptTest : public RunnerTest, public ::testing::WithParamInterface<BadPadLine> {};

TEST_P(GamepadScriptTest, BadGamepadLinesStopTheRunWithTheirLine) {
    const BadPadLine& c = GetParam();
    Write("script.txt", std::string("0.5 pad A press\n") + c.line + "\n");
    EXPECT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 4);
    const std::string err = Read("stderr.txt");
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GamepadScriptTest,
    ::testing::Values(
        BadPadLine{"unknown_button", "1 pad Z press", "line 2: unknown gamepad button 'Z'"},
        BadPadLine{"bad_action", "1 pad A twice", "line 2: pad action must be press, down or up"},
        BadPadLine{"bare_pad", "1 pad", "line 2: usage: pad BUTTON"},
        BadPadLine{"bad_stick", "1 stick middle 0 1", "line 2: usage: stick left|right X Y"},
        BadPadLine{"bad_touch", "1 pad touch 0.5", "line 2: usage: pad touch X Y|off"},
        BadPadLine{"bad_connect", "1 pad connect a b", "line 2: usage: pad connect [GUID] [touchpad]"}),
    [](const ::testing::TestParamInfo<BadPadLine>& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace vantrell::acceptance
