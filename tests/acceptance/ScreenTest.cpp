/*
 * Checks the text pictures that the executable logs of its screen, and the expect lines with which
 * an input script tests the state of objects. Most tests use a small menu scene written into the
 * run's folder, so their exact output does not depend on the demo content. RunMenu plays a script
 * on that menu, and Pictures then picks the drawn lines out of the log for comparison. Tables of
 * cases cover expectations that fail while the run is going, with status 5, and lines that cannot
 * be read at all, with status 4. The last test draws the demo's launcher twice and compares the
 * two results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// A menu of its own, so that the checks of `expect` hold whatever the demo's launcher becomes.
constexpr const char* kMenu = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"firstSelected": {"ref": "play"}}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "id": "play", "components": [{"type": "Button", "fields": {
       "onClick": [{"target": {"ref": "options"}, "op": "SetActive", "arg": true}]}}],
     "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "Play"}}]}]},
    {"name": "Load", "components": [{"type": "Button", "fields": {"interactable": false}}],
     "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "Slot #1"}}]}]},
    {"name": "Options", "id": "options", "active": false,
     "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
     "children": [{"name": "Music", "components": [{"type": "Toggle", "fields": {"isOn": true}}]}]}
  ]}
]})";

// Adds a content folder with one scene, Menu, to the fresh folder of each test. Object paths in
// scripts and pictures start with that scene's name, as in Menu/Canvas/Play.
class ScreenTest : public RunnerTest {
protected:
    void SetUp() override {
        // Has to come first: it creates the folder that the two writes below go into.
        RunnerTest::SetUp();
        Write("menu/BuildList.txt", "Menu\n");
        Write("menu/Scenes/Menu.json", kMenu);
    }
    // The options go last on the command line and may be empty. Each call overwrites script.txt,
    // the file that error messages name.
    int RunMenu(const std::string& script, const std::string& options = "") {
        Write("script.txt", script);
        return Run("--content '" + Path("menu") + "' --script '" + Path("script.txt") + "' " + options);
    }
    // The log lines of every picture: each "Screen:" line and the "| " lines after it.
    std::vector<std::string> Pictures() const {
        // This hides the fixture's function of the same name, which returns pairs of time and
        // picture. Here whole log lines are kept, so comparisons also cover the time, the frame
        // number and the indentation.
        std::vector<std::string> lines;
        std::istringstream log(Read("log.txt"));
        bool inPicture = false;
        for (std::string line; std::getline(log, line);) {
            const bool header = line.find(" Info: Screen") != std::string::npos;
            // A drawn line counts only while the line before it belonged to a picture. Any other
            // log line ends the picture, and a later "| " line is then skipped until the next
            // header.
            inPicture = header || (inPicture && line.find(" Info: | ") != std::string::npos);
            if (inPicture) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_F(ScreenTest, ScreenDrawsTheMenuAsThePlayerSeesIt) {
    ASSERT_EQ(RunMenu("0.5 screen\n0.6 button Menu/Canvas/Play\n0.7 screen\n1 quit\n"), 0)
        << Read("stderr.txt");
    // The comparison is exact, including order and two more spaces for each level of the tree.
    // Options is missing from the first picture because it starts inactive; the click at 0.6
    // activates it. Music has no alpha of its own and shows the 0.50 of the group on Options.
    // Frames run at 60 a second, so 0.700 s is frame 42.
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{
                  "t=0.500 f=30 Info: Screen:",
                  "t=0.500 f=30 Info: | canvas Menu/Canvas",
                  "t=0.500 f=30 Info: |   button Menu/Canvas/Play interactable selected",
                  "t=0.500 f=30 Info: |     text Menu/Canvas/Play/Label \"Play\"",
                  "t=0.500 f=30 Info: |   button Menu/Canvas/Load not interactable",
                  "t=0.500 f=30 Info: |     text Menu/Canvas/Load/Label \"Slot #1\"",
                  "t=0.700 f=42 Info: Screen:",
                  "t=0.700 f=42 Info: | canvas Menu/Canvas",
                  "t=0.700 f=42 Info: |   button Menu/Canvas/Play interactable selected",
                  "t=0.700 f=42 Info: |     text Menu/Canvas/Play/Label \"Play\"",
                  "t=0.700 f=42 Info: |   button Menu/Canvas/Load not interactable",
                  "t=0.700 f=42 Info: |     text Menu/Canvas/Load/Label \"Slot #1\"",
                  "t=0.700 f=42 Info: |   panel Menu/Canvas/Options alpha 0.50",
                  "t=0.700 f=42 Info: |     toggle Menu/Canvas/Options/Music on interactable alpha 0.50",
              }));
}

TEST_F(ScreenTest, TheLoadingScreensFadeIsDrawnLast) {
    Write("fader/BuildList.txt", "Fader\n");
    // The two references name ids placed on components of the child, not on an object. The loading
    // screen and its fade are thus tied to the canvas and group of Fade.
    Write("fader/Scenes/Fader.json", R"({"objects": [
      {"name": "LoadingScreen", "components": [{"type": "CustomLoadingScreen",
         "fields": {"Canvas": {"ref": "canvas"}, "CanvasGroup": {"ref": "group"}}}],
       "children": [{"name": "Fade", "components": [
         {"type": "Canvas", "id": "canvas", "fields": {"sortingOrder": 100}},
         {"type": "CanvasGroup", "id": "group", "fields": {"alpha": 0.25}}]}]}
    ]})");
    // Both lines have the same time: the picture must still be drawn when the run quits at that
    // moment.
    Write("script.txt", "0.5 screen\n0.5 quit\n");
    ASSERT_EQ(Run("--content '" + Path("fader") + "' --script '" + Path("script.txt") + "'"), 0)
        << Read("stderr.txt");
    // The object is listed under KeptAcrossLoads rather than under its scene, Fader. The closing
    // fade line repeats the group's alpha, 0.25, after everything else.
    EXPECT_EQ(Pictures(),
              (std::vector<std::string>{
                  "t=0.500 f=30 Info: Screen:",
                  "t=0.500 f=30 Info: | canvas KeptAcrossLoads/LoadingScreen/Fade order 100 alpha 0.25",
                  "t=0.500 f=30 Info: | fade 0.25",
              }));
}

TEST_F(ScreenTest, ScreenEveryDrawsOnWholeMultiplesOfThePeriodUpToTheStop) {
    // The script is empty, so both the pictures and the end of the run come from the options.
    ASSERT_EQ(RunMenu("", "--screen-every 0.5 --seconds 1.5"), 0) << Read("stderr.txt");
    std::vector<std::string> headers;
    // Only the headers matter here. With a period of 0.5 and a stop at 1.5 there are three: none
    // at time 0, and one at the stop itself.
    for (const std::string& line : Pictures()) {
        if (line.find("Screen:") != std::string::npos) {
            headers.push_back(line);
        }
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"t=0.500 f=30 Info: Screen:", "t=1.000 f=60 Info: Screen:",
                                                 "t=1.500 f=90 Info: Screen:"}));
}

TEST_F(ScreenTest, ExpectationsThatHoldLetTheRunGoOn) {
    // The lines at 0.1 see the menu before the click at 0.2, those at 0.3 after it. Text asked of
    // a button is that of its label below it, and a single word needs no quotes. A path without an
    // object counts as not active, so "Nothing active false" holds. Positions and angles are
    // compared as rounded to two decimals: -0.001 and -0.004 both match 0.00.
    const int status = RunMenu(
        "0.1 expect Menu/Canvas/Play text \"Play\"\n"
        "0.1 expect Menu/Canvas/Play/Label text Play\n"
        "0.1 expect Menu/Canvas/Play selected true\n"
        "0.1 expect Menu/Canvas/Play interactable true\n"
        "0.1 expect Menu/Canvas/Load interactable false   # greyed\n"
        "0.1 expect Menu/Canvas/Load text \"Slot #1\"     # a '#' inside quotes is text\n"
        "0.1 expect Menu/Canvas/Options active false\n"
        "0.1 expect Menu/Canvas/Nothing active false\n"
        "0.1 expect Menu/Canvas/Play position 0 -0.001 0\n"
        "0.1 expect Menu/Canvas/Play rotation -0.004   # rounds to 0.00, whatever its sign\n"
        "0.2 button Menu/Canvas/Play\n"
        "0.3 expect Menu/Canvas/Options/Music active true\n"
        "0.3 expect Menu/Canvas/Load selected false\n"
        "0.4 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    const std::string log = Read("log.txt");
    // An expectation that holds leaves a line in the log. Finding the full "Slot #1" there shows
    // that the quoted # did not start a comment, while the real comment after it was dropped.
    EXPECT_NE(log.find("Input script: expect Menu/Canvas/Load text \"Slot #1\" holds"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Input script: expect Menu/Canvas/Options/Music active true holds"),
              std::string::npos);
}

struct FailedExpectation {
    const char* label;
    const char* script;
    const char* message;
};

inline void PrintTo(const FailedExpectation& c, std::ostream* out) {
    *out << c.label;
}

class ScreenExpectFailureTest : public ScreenTest, public ::testing::WithParamInterface<FailedExpectation> {};

// Status 5 sets a failed expectation apart from a script that cannot be read, which gives 4. The
// error has to name the script by its full path.
TEST_P(ScreenExpectFailureTest, StopsWithStatus5TheFileTheLineAndTheActualValue) {
    const FailedExpectation& c = GetParam();
    EXPECT_EQ(RunMenu(c.script), 5);
    const std::string err = Read("stderr.txt");
    EXPECT_NE(err.find(Path("script.txt") + " line 2: " + c.message), std::string::npos) << err;
    EXPECT_EQ(err.find("clean exit"), std::string::npos) << "the run stops there";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenExpectFailureTest,
    ::testing::Values(
        FailedExpectation{"text", "# first\n0.1 expect Menu/Canvas/Play text \"Stop\"\n1 quit\n",
                          "expected Menu/Canvas/Play text \"Stop\", found \"Play\""},
        FailedExpectation{"greyed", "0.1 screen\n0.2 expect Menu/Canvas/Load interactable true\n1 quit\n",
                          "expected Menu/Canvas/Load interactable true, found false"},
        FailedExpectation{"selected", "0.1 screen\n0.1 expect Menu/Canvas/Load selected true\n",
                          "expected Menu/Canvas/Load selected true, found false"},
        FailedExpectation{"hidden", "\n0.1 expect Menu/Canvas/Options active true\n",
                          "expected Menu/Canvas/Options active true, found false"},
        FailedExpectation{
            "not_a_button", "\n0.1 expect Menu/Canvas/Play/Label interactable false\n",
            "expected Menu/Canvas/Play/Label interactable false, found no button, toggle or slider there"},
        FailedExpectation{"missing", "\n0.1 expect Menu/Canvas/Quit text \"Quit\"\n",
                          "expected Menu/Canvas/Quit text \"Quit\", found no object at that path"},
        FailedExpectation{"position", "\n0.1 expect Menu/Canvas/Play position 1 -2.5 0.004\n",
                          "expected Menu/Canvas/Play position 1.00 -2.50 0.00, found 0.00 0.00 0.00"},
        FailedExpectation{"no_animator", "\n0.1 expect Menu/Canvas/Play state idle\n",
                          "expected Menu/Canvas/Play state \"idle\", found no animator there"},
        FailedExpectation{"not_placed", "\n0.1 expect Menu/Canvas/Play at 960,540\n",
                          "expected Menu/Canvas/Play at 960.00,540.00, found not placed in the world"}),
    [](const ::testing::TestParamInfo<FailedExpectation>& info) { return std::string(info.param.label); });

struct BadLine {
    const char* label;
    const char* line;
    const char* message;
};

inline void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.label;
}

class ScreenScriptErrorTest : public ScreenTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ScreenScriptErrorTest, BadLinesStopTheRunBeforeItStarts) {
    const BadLine& c = GetParam();
    EXPECT_EQ(RunMenu(std::string(c.line) + "\n"), 4);
    const std::string err = Read("stderr.txt");
    EXPECT_NE(err.find(std::string("line 1: ") + c.message), std::string::npos) << err;
}

// An unknown property and a missing path both end in the usage text, while a known property with a
// bad value gets a message naming that property. The paths are real objects of the menu, which
// leaves the form of the line as the thing at fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenScriptErrorTest,
    ::testing::Values(
        BadLine{"screen_arguments", "1 screen now", "screen takes no arguments"},
        BadLine{"no_property", "1 expect Menu/Canvas/Play colour red", "usage: expect"},
        BadLine{"no_path", "1 expect", "usage: expect"},
        BadLine{"bad_bool", "1 expect Menu/Canvas/Play active maybe", "expect active wants true or false"},
        BadLine{"no_text", "1 expect Menu/Canvas/Play text", "expect text wants a text"},
        BadLine{"open_quote", "1 expect Menu/Canvas/Play text \"Play", "expect text: bad quoted text \"Play"},
        BadLine{"two_coordinates", "1 expect Menu/Canvas/Play position 1 2",
                "expect position wants three numbers: X Y Z"},
        BadLine{"angle_word", "1 expect Menu/Canvas/Play rotation left", "expect rotation wants a number"},
        BadLine{"bad_position", "1 expect Menu/Canvas/Play at 960", "expect at wants X,Y"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.label); });

// The demo's own launcher, whatever it shows: a script that ends in `screen` draws it, the same each run.
TEST_F(ScreenTest, ARunEndingInScreenDrawsTheLauncherTheSameEachTime) {
    // A gamepad press makes the launcher's menu select its first element, which the picture shows.
    Write("end.script", "7.5 pad DpadDown press\n8 screen\n");
    // The script has no quit, so the limit of 8.5 seconds ends the run, half a second after the
    // picture is drawn.
    const std::string args =
        "--content '" + DemoContent() + "' --script '" + Path("end.script") + "' --seconds 8.5";
    ASSERT_EQ(Run(args), 0) << Read("stderr.txt");
    const std::vector<std::string> first = Pictures();
    // Without this, two runs that drew nothing would compare as equal and pass.
    ASSERT_FALSE(first.empty()) << Read("log.txt");
    std::string picture;
    for (const std::string& line : first) {
        picture += line + "\n";
    }
    // The launcher's content may change, so these look for one of each kind of line rather than an
    // exact picture. The selected mark depends on the gamepad press at 7.5.
    EXPECT_NE(picture.find("Info: | canvas Launcher/"), std::string::npos) << picture;
    EXPECT_NE(picture.find(" button Launcher/"), std::string::npos) << picture;
    EXPECT_NE(picture.find(" text Launcher/"), std::string::npos) << picture;
    EXPECT_NE(picture.find(" selected"), std::string::npos) << picture;

    // The second run must start from the same state as the first, without the data that one left
    // behind.
    std::filesystem::remove_all(Path("data"));
    ASSERT_EQ(Run(args), 0) << Read("stderr.txt");
    // The lines carry times and frame numbers, so the same picture drawn a frame later would fail
    // too.
    EXPECT_EQ(Pictures(), first);
}

}  // namespace
