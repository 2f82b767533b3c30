#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
constexpr const char* kSignIn = "Launcher/LauncherManager/Canvas/SignInOut";
using vantrell::acceptance::kSettings;

// The platform a build is made for, chosen when the runner starts: the demo road on each, and what the
// platform switches along it.
class BuildPlatformTest : public RunnerTest {
protected:
    // The demo road with the given lines added; the script sorts them in by time.
    int RunDemoWith(const std::string& lines, const std::string& options) {
        return RunWithScript(ReadFile(DemoContent() + "/demo.script") + lines, options);
    }
    // What the demo road shows on every platform, from the splash to the quit; the language is the one the
    // settings end with.
    void ExpectTheRoad(int language = 1) const {
        ExpectInOrder(
            {"Error: GC Collect Done!", "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
             "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded",
             "clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0",
             "Error: TNW - ApplicationManager - OnAfterChangeScene [Ep02] Intro",
             "Error: UniversalOptions :- SaveUniversalOptions() Language=" + std::to_string(language) +
                 " speechV=1 musicV=0.25",
             "Info: Android - quitting game by escape / back button: TRC UX-N1", "clean exit"});
    }
};

TEST_F(BuildPlatformTest, WithoutAChoiceTheGameIsTheAndroidBuild) {
    const std::string lines = std::string("5.9 expect ") + kSignIn + "/Buttons active true\n" +  //
                              "5.9 expect " + kMainMenu + "Quit active true\n";
    ASSERT_EQ(RunDemoWith(lines, ""), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"platform Android",
                   "Error: TNW - SignInOutManager - OnTargetPlatformChangedListener - set "
                   "active True"});
    ExpectTheRoad();
    EXPECT_EQ(Read("log.txt").find("No ABLoader found"), std::string::npos) << "each build has its loader";
}

TEST_F(BuildPlatformTest, TheWindowsBuildPlaysTheDemoRoadToItsEnd) {
    // The sign-in buttons are Android's alone; a desktop keeps its quit button.
    const std::string lines = std::string("5.9 expect ") + kSignIn + " active false\n" +  //
                              "5.9 expect " + kMainMenu + "Quit active true\n";
    ASSERT_EQ(RunDemoWith(lines, "--platform Windows"), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"platform Windows", "Info: Starting Cinematic: Movies/studio_logo.mp4"});
    ExpectTheRoad();
    const std::string log = Read("log.txt");
    EXPECT_EQ(log.find("SignInOutManager"), std::string::npos) << "no sign-in on a desktop";
    EXPECT_EQ(log.find("No ABLoader found"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("data/VantrellE2_0.save")));
}

TEST_F(BuildPlatformTest, AConsoleBuildHasNoQuitButtonAndStillQuitsByTheBackKey) {
    // On the Xbox the console chooses the language: the settings screen has no language row to click.
    const std::string lines = std::string("5.9 expect ") + kMainMenu + "Quit active false\n" +  //
                              "5.9 expect " + kSignIn + " active false\n" +                     //
                              "15.4 expect " + kSettings + "Language active false\n";
    ASSERT_EQ(RunDemoWith(lines, "--platform Xbox"), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"platform Xbox", "SettingsScreen/Language (not interactable, ignored)"});
    ExpectTheRoad(0);
}

TEST_F(BuildPlatformTest, APlatformOutsideTheListIsABadOptionThatNamesTheList) {
    for (const char* name : {"windows", "Unknown", "Web", ""}) {
        EXPECT_EQ(Run(std::string("--content '") + DemoContent() + "' --seconds 1 --platform '" + name + "'"),
                  2)
            << name;
        EXPECT_NE(Read("stderr.txt").find("Windows, OSX, Linux, Android, iOS, Xbox, PS4, Switch"),
                  std::string::npos)
            << Read("stderr.txt");
    }
}

}  // namespace
