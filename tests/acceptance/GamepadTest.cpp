/*
 * Drives the demo content through scripted gamepad input and judges a run by its exit status, its
 * log, its stderr text and the files it leaves behind. The GamepadRoadTest cases either replay the
 * content's own gamepad script or write a short one of timed lines, then run it and look for log
 * messages in order. One of them reads that script as text instead, to check which verbs it uses.
 * The parameterized cases at the end feed malformed pad and stick lines and expect the run to stop
 * with a message that names the line.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace vantrell::acceptance {

namespace {

// The demo content played with the gamepad alone (content/gamepad.script).
class GamepadRoadTest : public RunnerTest {
protected:
    int RunGamepadScript() {
        return Run("--content '" + DemoContent() + "' --script '" + DemoContent() + "/gamepad.script'");
    }
};

// Without this check the other tests could pass on a script that had gained mouse or button lines.
// The verb "quit" is refused too, so the script has to leave the game through the gamepad itself.
TEST_F(GamepadRoadTest, TheScriptUsesTheGamepadAlone) {
    std::ifstream in(DemoContent() + "/gamepad.script");
    std::string line;
    int events = 0;
    while (std::getline(in, line)) {
        // With no '#' in the line, find gives npos and substr keeps the whole line. Blank and
        // comment-only lines then yield fewer than two words and are not counted.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string time;
        std::string verb;
        if (words >> time >> verb) {
            ++events;
            EXPECT_TRUE(verb == "pad" || verb == "stick" || verb == "expect") << line;
        }
    }
    // A missing or emptied script would give no lines to object to, so the count keeps the loop
    // above from passing on nothing.
    EXPECT_GT(events, 30);
}

TEST_F(GamepadRoadTest, PlaysTheLauncherRoadAndQuitsWithTheBackKey) {
    ASSERT_EQ(RunGamepadScript(), 0) << Read("stderr.txt") << Read("log.txt");
    // The sequence covers two visits to episode 2 with the launcher before, between and after
    // them: first as a new game, then by continuing from Slot0. The language and volume line comes
    // from the settings, and the back key ends the run.
    ExpectInOrder(
        {"Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
         "holds",  // the first menu is worked by the gamepad
         "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
         "Error: TNW - ApplicationManager - OnAfterChangeScene [Ep02] Intro",
         "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
         "expect Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0 selected true holds",
         "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
         "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
         "Error: UniversalOptions :- SaveUniversalOptions() Language=1 speechV=1 musicV=0.25",
         "Info: Android - quitting game by escape / back button: TRC UX-N1", "clean exit"});
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("data/VantrellE2_0.save")));
    EXPECT_NE(Read("data/prefs.json").find("SAVE_LOAD_UTILITY_SAVE_KEY"), std::string::npos);
    const std::string log = Read("log.txt");
    EXPECT_EQ(log.find("Input script: clicked"), std::string::npos) << "no pointer clicks at all";
}

// The first run is preparation: it leaves episode 2 with a save, so choosing New Game again in the
// second run brings up the warning. Confirm must already be selected at 6.8, because the A press
// at 6.9 acts on whatever is selected.
TEST_F(GamepadRoadTest, ASecondNewGameConfirmsTheAutosaveWarningWithTheGamepad) {
    ASSERT_EQ(RunGamepadScript(), 0) << Read("stderr.txt");
    Write("again.script",
          " 6.0  pad DpadDown press\n"
          " 6.3  pad DpadDown press\n"
          " 6.5  pad A press\n"
          " 6.8  expect Launcher/LauncherManager/Canvas/NewGameScreen/AutosaveWarningPanel/Confirm selected "
          "true\n"
          " 6.9  pad A press\n"
          " 9.0  expect [Ep02] Intro/Canvas/Title text \"Episode 2 - Intro\"\n"
          " 9.5  quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("again.script") + "'"), 0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
                   "AutosaveWarningPanel/Confirm selected true holds",
                   "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
                   "clean exit"});
}

// The transfer panel worked with the gamepad: its question selects Yes, the import's end selects OK.
TEST_F(GamepadRoadTest, TheTransferPanelIsWorkedWithTheGamepad) {
    const std::filesystem::path saves = std::filesystem::path(VANTRELL_TESTDATA_DIR) / "legacy_saves" / "ep2";
    // GTEST_SKIP returns from the test body, so a checkout without the recorded saves reports a
    // skip and not a failed import.
    if (!std::filesystem::is_directory(saves)) {
        GTEST_SKIP() << "recorded saves not under " << VANTRELL_TESTDATA_DIR;
    }
    // This first press puts the selection on NewGameEp1; the ten in the loop then step down from
    // there, eleven presses in all.
    std::string script = " 6.0  pad DpadDown press\n";
    // From NewGameEp1 down to TransferEp2.
    for (const char* time : {"6.1", "6.2", "6.3", "6.4", "6.5", "6.6", "6.7", "6.8", "6.9", "7.0"}) {
        script += std::string(" ") + time + "  pad DpadDown press\n";
    }
    const std::string panel = "Launcher/LauncherManager/Canvas/LegacyTransfer/TransferPanel";
    script += " 7.2  expect Launcher/LauncherManager/Canvas/MainMenu/TransferEp2 selected true\n";
    script += " 7.2  pad A press\n";
    script += " 7.6  expect " + panel + "/Yes selected true\n";
    script += " 7.6  pad A press\n";
    script += "11.5  expect " + panel + "/OK selected true\n";  // the import has ended by then
    script += "11.5  pad A press\n";
    // Closing the panel puts the selection back on NewGameEp1, not on the TransferEp2 entry that
    // opened it.
    script += "11.9  expect " + panel + " active false\n";
    script += "11.9  expect Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1 selected true\n";
    script += "12.0  quit\n";
    Write("transfer.script", script);
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("transfer.script") +
                  "' --legacy-saves-ep2 '" + saves.string() + "'"),
              0)
        << Read("stderr.txt") << Read("log.txt");
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("data/VantrellE2_1.save"))) << "imported";
}

// One malformed script line: label becomes the test's name suffix, so it must be unique and made
// of letters, digits and underscores; expected is a part of the stderr text, not the whole of it.
struct BadPadLine {
    const char* label;
    const char* line;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadPadLine; failures then print the label in place of raw bytes.
inline void PrintTo(const BadPadLine& c, std::ostream* out) {
    *out << c.label;
}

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
