/*
 * Plays episode 2's intro through timed scripts that click buttons by their object paths and check
 * the objects' state while the program runs. RunScript returns the exit status, and each test
 * demands 0 before it reads anything the run left behind. The log then proves the order of events,
 * and the files in the data folder prove what was stored or recorded. The times within a script
 * matter, because a scene change or a sign-in needs a moment before its result can be expected.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// Every object path starts with the name of its scene, so a script line only works while that
// scene is loaded. The options prefix is the intro prefix with the menu's own path added.
constexpr const char* kLauncher = "Launcher/LauncherManager/Canvas/";
constexpr const char* kIntro = "[Ep02] Intro/";
constexpr const char* kOptions = "[Ep02] Intro/Canvas/OptionsMenu/";

// Episode 2's options menu and cameras on a 4:3 screen, and an achievement of its intro.
class DisplayAndAchievementsTest : public RunnerTest {
protected:
    int RunScript(const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }
};

TEST_F(DisplayAndAchievementsTest, TheOptionsMenuStepsItsRowsAndTheCamerasFitTheScreen) {
    const std::string l = kLauncher;
    const std::string i = kIntro;
    const std::string o = kOptions;
    // The screen becomes 4:3 before the new game starts, so the cameras already meet it when their
    // scene loads. The rows are stepped once, applied, and read again after the menu is reopened:
    // the frame rate keeps "vSync 1", while the resolution row shows 1024x768 again and not the
    // 1280x720 it was stepped to. The last resolution change checks that the main camera keeps its
    // size of 7.2 on a 2560x1080 screen too.
    const int status = RunScript(std::string("5.5 resolution 1024 768\n") +                  //
                                 "7.0 button " + l + "MainMenu/NewGameEp2\n" +               //
                                 "10.0 expect " + i + "MainCamera size 7.2\n" +              //
                                 "10.0 expect " + i + "UICamera size 7.2\n" +                //
                                 "10.0 expect " + i + "BackdropCamera size 7.2\n" +          //
                                 "10.2 button " + i + "Canvas/OpenOptions\n" +               //
                                 "10.3 expect " + o + "Resolution text \"1024x768\"\n" +     //
                                 "10.3 expect " + o + "FrameRate text \"60 FPS\"\n" +        //
                                 "10.4 button " + o + "Resolution\n" +                       //
                                 "10.4 button " + o + "FrameRate\n" +                        //
                                 "10.5 expect " + o + "Resolution text \"1280x720\"\n" +     //
                                 "10.5 expect " + o + "FrameRate text \"vSync 1\"\n" +       //
                                 "10.7 button " + o + "Apply\n" +                            //
                                 "10.8 expect " + i + "Canvas/OptionsMenu active false\n" +  //
                                 "10.9 button " + i + "Canvas/OpenOptions\n" +               //
                                 "11.0 expect " + o + "FrameRate text \"vSync 1\"\n" +       //
                                 "11.0 expect " + o + "Resolution text \"1024x768\"\n" +     //
                                 "11.1 resolution 2560 1080\n" +                             //
                                 "11.5 expect " + i + "MainCamera size 7.2\n" +              //
                                 "12.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Read("log.txt");
    // The script may say 7.2, but the log writes sizes with two decimals, so the text to look for
    // is 7.20.
    ExpectInOrder({"Input script: screen resolution 1024x768", "Scene \"[Ep02] Intro\" loaded",
                   "expect [Ep02] Intro/MainCamera size 7.20 holds",
                   "expect [Ep02] Intro/Canvas/OptionsMenu/FrameRate text \"vSync 1\" holds",
                   "expect [Ep02] Intro/Canvas/OptionsMenu active false holds", "clean exit"});
    // The confirmed frame-rate option lives with the row: nothing stores it.
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    // The store is read after the program has ended, so a value written as late as its exit would
    // be found here as well.
    EXPECT_EQ(store.Ints.count("FPSLimit"), 0u);
}

TEST_F(DisplayAndAchievementsTest, AnAchievementOfTheIntroIsRecordedByTheGameServices) {
    // The prefixes are copied into std::string because a literal and a plain character pointer
    // can't be joined with +.
    const std::string l = kLauncher;
    const std::string i = kIntro;
    // Unlocked before the player signs in, the achievement waits for the sign-in.
    const int status = RunScript("5.5 button " + l + "MainMenu/NewGameEp2\n" +              //
                                 "8.5 button " + i + "Canvas/Achievement\n" +               //
                                 "8.7 button " + i + "Canvas/BackToLauncher\n" +            //
                                 "11.0 button " + l + "SignInOut/Buttons/LogIn\n" +         //
                                 "11.1 expect " + l + "SignInOut/Blocking active true\n" +  //
                                 "12.0 expect " + l + "SignInOut/Blocking active false\n" + "12.0 expect " +
                                 l + "SignInOut/Buttons/LogOut active true\n" + "12.5 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Read("log.txt");
    // The unlock is tried twice: at 8.5 it meets the uninitialized module, and after the login it
    // goes through under the id vtl_ep2_bear. In between the player has gone back to the launcher,
    // so the waiting unlock has to outlast the change of scene.
    ExpectInOrder({"Error: Unlocking Achievement \"Bear\"",
                   "Error: MobileAchievementHandler: Module isn't initialized",
                   "Error: TNW SIOM OnLogInClicked", "Error: TNW SIOM User logged in successfully.",
                   "Error: MobileAchievementHandler: Unlocking vtl_ep2_bear", "clean exit"});
    // The whole file is compared, so a second entry for the same achievement would fail the test
    // just as a missing one would.
    EXPECT_EQ(Read("data/game_services_unlocks.txt"), "vtl_ep2_bear\n");
}

TEST_F(DisplayAndAchievementsTest, TheIntrosScreenEffectsDrawOverTheWorldOnceTurnedOn) {
    const std::string l = kLauncher;
    const std::string i = kIntro;
    // One picture is taken half a second before the button and one half a second after it, so the
    // log can show both states.
    const int status = RunScript("5.5 button " + l + "MainMenu/NewGameEp2\n" +      //
                                 "9.5 screen\n" +                                   //
                                 "10.0 button " + i + "Canvas/ScreenEffectsOn\n" +  //
                                 "10.5 screen\n" +                                  //
                                 "11.0 quit\n");
    ASSERT_EQ(status, 0) << Read("stderr.txt") << Read("log.txt");
    const std::string log = Read("log.txt");
    const auto turnedOn = log.find("clicked [Ep02] Intro/Canvas/ScreenEffectsOn");
    ASSERT_NE(turnedOn, std::string::npos) << log;
    const auto redScale = log.find("| effect [Ep02] Intro/ScreenEffects RedScaleScreenFilter \"RedScale\"");
    // The search finds the first drawing of the effect, so a position behind the click means that
    // the picture of 9.5 had none. An effect that is never drawn gives npos, which is greater than
    // any position and would pass this line; the next check catches that case.
    EXPECT_GT(redScale, turnedOn) << "nothing draws an effect before the button: " << log;
    EXPECT_NE(redScale, std::string::npos) << log;
    ExpectInOrder({"| effect [Ep02] Intro/ScreenEffects RedScaleScreenFilter \"RedScale\"",
                   "| effect [Ep02] Intro/ScreenEffects ShockWaveScreenDistortion \"ShockWave\"",
                   "clean exit"});
    EXPECT_EQ(log.find("PreserveScreenCenter:"), std::string::npos) << "the wave has its target and camera";
}

}  // namespace
