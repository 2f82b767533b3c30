/*
 * Runs the program on the demo content with timed input scripts and judges the developer tools by
 * the log it leaves. Each test builds its script as one string, has Type spell out a key code and
 * hand back the time at which the script may go on, and gives the whole to RunScript. The run must
 * end with status 0 before its log is looked at. The log then has to show the tools' canvases,
 * labels and clicks in order, up to the scene a prepared save opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
// The scripts reach the tools under this prefix from episode 2 and episode 4 alike, not under the
// name of the scene that is loaded at the time.
constexpr const char* kKept = "KeptAcrossLoads/";

// The demo launcher holds the hidden test mode (code "testerpower") and the developer save loader
// (sequence Q V D V); the prepared saves lie in the build's GameSaveData folder.
class DeveloperToolsTest : public RunnerTest {
protected:
    int RunScript(const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }

    // One key a tenth of a second, from the given time on; returns the time after the last key.
    static std::string Type(double from, const std::string& keys, double& end) {
        std::string lines;
        double at = from;
        for (const char key : keys) {
            // "QVDV" from 9.0 gives keys at 9.0, 9.1, 9.2 and 9.3 and leaves the end at 9.4, so a
            // caller's next line can use the end as it is.
            lines += std::to_string(at) + " key " + std::string(1, key) + "\n";
            at += 0.1;
        }
        end = at;
        return lines;
    }
};

TEST_F(DeveloperToolsTest, TheCodeTurnsTheTestModeOnAndItsKeysSetTheTimeScale) {
    double at = 0.0;
    // The eleven keys end at 7.2 and set the time to 7.3. It is read only from the next statement
    // on, as the operands of one + expression may be evaluated in any order.
    std::string script = "6.0 key Tab\n" + std::string("6.1 screen\n") + Type(6.2, "TESTERPOWER", at);
    script += std::to_string(at) + " key Tab\n";
    script += std::to_string(at + 0.1) + " key F3\n" + std::to_string(at + 0.2) + " screen\n";
    script += std::to_string(at + 0.3) + " key F2\n" + std::to_string(at + 0.4) + " screen\n";
    script += std::to_string(at + 0.5) + " key F1\n" + std::to_string(at + 0.6) + " screen\n";
    script += std::to_string(at + 0.7) + " quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt");
    const std::string log = Read("log.txt");
    const std::size_t before = log.find("Info: Screen");
    ASSERT_NE(before, std::string::npos) << log;
    // The two positions bracket the picture of 6.1 alone; without the upper bound, the labels of
    // the later pictures would fail the check.
    const std::size_t after = log.find("Info: Screen", before + 1);
    // Tab before the code shows nothing; after it, the options canvas with the labels of the time scale.
    EXPECT_EQ(log.substr(before, after - before).find("Timescale"), std::string::npos) << log;
    ExpectInOrder({"Info: | canvas KeptAcrossLoads/DeveloperOptions/OptionsCanvas",
                   "Info: | debug \"Timescale = 20\"", "Info: | debug \"Timescale = 0\"",
                   "Info: | debug \"Timescale = 1\""});
}

TEST_F(DeveloperToolsTest, TheSequenceOpensTheSaveLoaderWhichListsAndLoadsAPreparedSave) {
    double at = 0.0;
    std::string script = std::string("6.0 button ") + kMainMenu + "NewGameEp2\n";
    script += Type(9.0, "QVDV", at);
    script += std::to_string(at + 0.1) + " screen\n";
    // The three listed saves share this one path, and the click on it loads the first, harbour.
    // The quit comes 1.8 seconds later, which leaves the scene time to load.
    script += std::to_string(at + 0.2) + " button " + kKept + "DeveloperSaveLoader/Saves/SaveButton\n";
    script += std::to_string(at + 2.0) + " quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt");
    ExpectInOrder({"Info: Scene \"[Ep02] Intro\" loaded",
                   "Info: | canvas KeptAcrossLoads/DeveloperSaveLoader", "\"Press F6 to toggle visibility\"",
                   "GameSaveData/Episode02\\\"\"",
                   "text KeptAcrossLoads/DeveloperSaveLoader/Saves/SaveButton/Label \"1. harbour\"",
                   "text KeptAcrossLoads/DeveloperSaveLoader/Saves/SaveButton/Label \"2. intro\"",
                   "text KeptAcrossLoads/DeveloperSaveLoader/Saves/SaveButton/Label \"1. [Referenced] "
                   "Ep02LighthouseStart\"",
                   "clicked KeptAcrossLoads/DeveloperSaveLoader/Saves/SaveButton",
                   "Info: Scene \"[Ep02] Harbour\" loaded"});
}

TEST_F(DeveloperToolsTest, TheTestModeButtonOpensTheLoaderBeforeItsSequence) {
    double at = 0.0;
    std::string script = std::string("6.0 button ") + kMainMenu + "NewGameEp4\n";
    // Q V D V is not typed here, so the Saves button alone has to bring up the loader: Tab at
    // 10.1, Saves at 10.2, the save at 10.3.
    script += Type(9.0, "TESTERPOWER", at);
    script += std::to_string(at) + " key Tab\n";
    script += std::to_string(at + 0.1) + " button " + kKept + "DeveloperOptions/OptionsCanvas/Saves\n";
    script += std::to_string(at + 0.2) + " button " + kKept + "DeveloperSaveLoader/Saves/SaveButton\n";
    script += std::to_string(at + 2.0) + " quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt");
    ExpectInOrder({"Info: Scene \"[Ep04] Intro\" loaded",
                   "clicked KeptAcrossLoads/DeveloperOptions/OptionsCanvas/Saves",
                   "clicked KeptAcrossLoads/DeveloperSaveLoader/Saves/SaveButton",
                   "Info: Scene \"[Ep04] Forest\" loaded"});
}

}  // namespace
