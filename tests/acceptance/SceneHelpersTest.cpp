/*
 * Plays timed input scripts through the demo's launcher, cellar and generator room and checks how
 * objects there switch on and off. Most checks are expect lines inside the script, so an exit
 * status of 0 already means that they held. What a script line does not cover, such as drawn
 * sprites and the order of scene loads, is read from the log afterwards. The times in a script
 * depend on each other: a click has to come after its scene has loaded and before the expect lines
 * that look at its effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
using vantrell::acceptance::kSettings;
// Both prefixes end in a slash, so a child's path is made by appending its name directly.
constexpr const char* kCellar = "[Ep01] Cellar/";
constexpr const char* kGenerator = "[Ep04] Generator Room/";

// The small scene components: the launcher's objects that switch by platform, and the helpers of
// episode 1's cellar and episode 4's generator room.
class SceneHelpersTest : public RunnerTest {
protected:
};

// One row holds the value passed to --platform and whether each launcher object is expected to be
// active there.
struct LauncherOnPlatform {
    const char* platform;
    bool quit;         // not on consoles
    bool backKeyHint;  // the Android player's hint
    bool escapeHint;   // the Windows player's hint
    bool transfers;    // not on consoles
    bool language;     // not on the Xbox, where the console sets it
};

class LauncherPlatformSwitches : public SceneHelpersTest,
                                 public ::testing::WithParamInterface<LauncherOnPlatform> {};

// The test has no checks of its own on the objects; a failed expect line stops the run with a
// non-zero status, which the assertion on RunWithScript catches.
TEST_P(LauncherPlatformSwitches, TheLauncherShowsWhatThePlatformOffers) {
    const LauncherOnPlatform& p = GetParam();
    // Supplies the end of a script line, with its leading space and line break. For Quit on
    // Android the result is "5.0 expect Launcher/LauncherManager/Canvas/MainMenu/Quit active
    // true".
    const auto is = [](bool value) { return value ? " active true\n" : " active false\n"; };
    const std::string m = kMainMenu;
    // Language is looked at only after the click at 5.1 has opened the settings. MusicVolume is
    // expected on every platform, which proves that the screen is open; without it, a closed
    // screen would also satisfy the Xbox row's "active false" for Language.
    const std::string script = "5.0 expect " + m + "Quit" + is(p.quit) +                      //
                               "5.0 expect " + m + "QuitHint/BackKey" + is(p.backKeyHint) +   //
                               "5.0 expect " + m + "QuitHint/EscapeKey" + is(p.escapeHint) +  //
                               "5.0 expect " + m + "TransferEp1" + is(p.transfers) +          //
                               "5.0 expect " + m + "TransferEp3" + is(p.transfers) +          //
                               "5.1 button " + m + "Settings\n" +                             //
                               "5.5 expect " + kSettings + "Language" + is(p.language) +      //
                               "5.5 expect " + kSettings + "MusicVolume active true\n" +      //
                               "6.0 quit\n";
    ASSERT_EQ(RunWithScript(script, std::string("--platform ") + p.platform), 0)
        << Read("stderr.txt") << Read("log.txt");
}

// The platform string serves as both the option's value and the test's name, so it must be unique
// and valid as a test name. Xbox and PS4 differ only in the language setting.
INSTANTIATE_TEST_SUITE_P(Platforms, LauncherPlatformSwitches,
                         ::testing::Values(LauncherOnPlatform{"Android", true, true, false, true, true},
                                           LauncherOnPlatform{"Windows", true, false, true, true, true},
                                           LauncherOnPlatform{"Linux", true, false, false, true, true},
                                           LauncherOnPlatform{"iOS", true, false, false, true, true},
                                           LauncherOnPlatform{"Xbox", false, false, false, false, false},
                                           LauncherOnPlatform{"PS4", false, false, false, false, true},
                                           LauncherOnPlatform{"Switch", false, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.platform); });

TEST_F(SceneHelpersTest, TheCellarsPropsKnowTheirScenesAndItsMainMenuDoorLeadsToTheFirstScene) {
    const std::string c = kCellar;
    // The first literal is wrapped in std::string because two character pointers cannot be added.
    // The times bracket each change: the dust is there at 10.0 and gone at 10.6, and after the
    // click on MainMenu at 11.0 the cellar's title still shows at 11.4, while the launcher is up
    // at 11.6.
    const std::string script = std::string("5.5 button ") + kMainMenu + "NewGameEp1\n" +  //
                               "9.0 button [Ep01] Intro/Canvas/Cellar\n" +                //
                               "9.5 screen\n" +                                           //
                               "10.0 expect " + c + "Dust active true\n" +                //
                               "10.6 expect " + c + "Dust active false\n" +               //
                               "10.7 button " + c + "Canvas/OpenMap\n" +                  //
                               "10.8 expect " + c + "Canvas/Map/CellarMarker active true\n" + "10.8 expect " +
                               c + "Canvas/Map/VillageMarker active false\n" + "10.9 button " + c +
                               "Canvas/Map/Close\n" +                                     //
                               "11.0 button " + c + "Canvas/MainMenu\n" +                 //
                               "11.4 expect " + c + "Canvas/Title active true\n" +        //
                               "11.6 expect " + kMainMenu + "NewGameEp1 active true\n" +  //
                               "12.0 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    // Each text is searched for after the end of the one before, so the launcher load at the end
    // must be the one that follows the MainMenu click, not the load at the start of the run.
    // Frames run at 60 a second: 9.500 s is frame 570 and 11.500 s is frame 690.
    ExpectInOrder(
        {"Info: Scene \"[Ep01] Cellar\" loaded",
         // The workbench was copied from the workshop and stays there; the lantern belongs here too.
         "t=9.500 f=570 Info: | sprite [Ep01] Cellar/Lantern/Sprite \"lantern\" at 2.00,-1.00\n",
         "t=9.500 f=570 Info: | sprite [Ep01] Cellar/Dust \"dust_cloud\" at 0.00,0.00 order 5\n",
         "clicked [Ep01] Cellar/Canvas/MainMenu",
         // Half a second later, build scene 1, loaded by number past the bundle tables.
         "t=11.500 f=690 Error: ----------------- LOAD SCENE NON ASYNC",
         "Error: @abtodo LoadScene(int) not yet AB implemeted, will call SceneManager.LoadScene directly",
         "Info: Scene \"Launcher\" loaded", "clean exit"});
    // The order check cannot show that something is absent, so the whole log is searched for the
    // workbench's path.
    EXPECT_EQ(Read("log.txt").find("Cellar/Workbench"), std::string::npos);
}

TEST_F(SceneHelpersTest, TheCellarsMapIsWorkedWithTheGamepad) {
    // The map is a menu: with the gamepad in use it opens on the place the player is in, a plain selectable.
    const std::string c = std::string(kCellar) + "Canvas/";
    // The press of X at 10.0 puts the gamepad in use before the map opens at 10.7; the selection
    // expected at 10.9 depends on that order. DpadDown then moves from the marker to Close, and A
    // activates it, which hides the map.
    const std::string script = std::string("5.5 button ") + kMainMenu + "NewGameEp1\n" +  //
                               "9.0 button [Ep01] Intro/Canvas/Cellar\n" +                //
                               "10.0 pad X press\n" +                                     //
                               "10.7 button " + c + "OpenMap\n" +                         //
                               "10.9 expect " + c + "Map/CellarMarker selected true\n" +  //
                               "11.0 pad DpadDown press\n" +                              //
                               "11.2 expect " + c + "Map/Close selected true\n" +         //
                               "11.3 pad A press\n" +                                     //
                               "11.5 expect " + c + "Map active false\n" +                //
                               "12.0 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
}

TEST_F(SceneHelpersTest, TheGeneratorsEventStartsItsAnimatorAndLightsEveryLamp) {
    const std::string g = kGenerator;
    // The click comes at 9.6. The status still reads "Spinning up" at 11.0 and "Running" at 11.2,
    // so the change must fall between 1.4 and 1.6 seconds after it. The first lamp is checked as
    // dark before the click, so that its lit sprite later is a real change.
    const std::string script = std::string("5.5 button ") + kMainMenu + "NewGameEp4\n" +     //
                               "9.0 button [Ep04] Intro/Canvas/ToGeneratorRoom\n" +          //
                               "9.5 expect " + g + "Canvas/Status text \"Off\"\n" +          //
                               "9.5 expect " + g + "Lamps/Lamp1 active false\n" +            //
                               "9.6 button " + g + "Canvas/StartGenerator\n" +               //
                               "9.7 expect " + g + "Canvas/Status text \"Spinning up\"\n" +  //
                               "9.7 expect " + g + "Canvas/StartGenerator active false\n" +  //
                               "9.7 screen\n" +                                              //
                               "11.0 expect " + g + "Canvas/Status text \"Spinning up\"\n" + "11.2 expect " +
                               g + "Canvas/Status text \"Running\"\n" +          //
                               "11.3 button " + g + "Canvas/BackToLauncher\n" +  //
                               "12.0 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    // The lamps are checked as drawn sprites in the picture of 9.7 s, frame 582 at 60 a second.
    // The launcher load is searched for after them, so it has to be the return through
    // BackToLauncher.
    ExpectInOrder(
        {"clicked [Ep04] Generator Room/Canvas/StartGenerator",
         "t=9.700 f=582 Info: | sprite [Ep04] Generator Room/Lamps/Lamp1 \"lamp_lit\" at -3.00,2.00\n",
         "t=9.700 f=582 Info: | sprite [Ep04] Generator Room/Lamps/Lamp2 \"lamp_lit\" at 0.00,2.00\n",
         "t=9.700 f=582 Info: | sprite [Ep04] Generator Room/Lamps/Lamp3 \"lamp_lit\" at 3.00,2.00\n",
         "Info: Scene \"Launcher\" loaded"});
}

}  // namespace
