/*
 * Runs the game on short timed input scripts and judges each run twice: by the script's own expect
 * lines, which look at objects at a given second, and by the text of log.txt afterwards. Tests
 * that need other settings or another build list edit a copy of the demo content and pass that
 * copy to the run, so the shared demo content stays as it is. The times are tied to each other: a
 * change in the length of the movies, the fades or the loads moves the script lines and the logged
 * frame numbers together.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// Object paths start with the scene's name, or with KeptAcrossLoads for objects that outlive their
// scene. The closing slash lets a test append the rest of the path directly.
constexpr const char* kSplash = "[Ep04] TarnwickSplashScreenVideo/Canvas/";
constexpr const char* kLauncher = "Launcher/LauncherManager/Canvas/";

// From the first frame to the launcher: the intro movies, the title, the key store, the launcher's load
// with its progress, and the first scene of a build whose data come in an expansion file.
class SplashSequenceTest : public RunnerTest {
protected:
    // The demo content as a build whose data come in an expansion file, under the given folder name: its
    // build list starts with the scene that waits for the data before the splash.
    std::string ExpansionFileBuild(const std::string& folder) {
        const std::string content = CopyOfDemoContent(folder);
        // The newlines on both sides match the entry as a whole line, and the replacement puts
        // them back, so the new scene lands directly before the splash and the rest of the list
        // keeps its order.
        ReplaceOnce(folder + "/BuildList.txt", "\n[Ep04] TarnwickSplashScreenVideo\n",
                    "\n[Ep04] ObbSplitBuild\n[Ep04] TarnwickSplashScreenVideo\n");
        return content;
    }
};

TEST_F(SplashSequenceTest, TheTitleFadesInTheKeyStoreLoadsAndTheLaunchersLoadShowsItsProgress) {
    const std::string s = kSplash;
    // The expect lines bracket the load: still 0% at 4.0, 100% at 4.65, and the launcher's menu
    // there at 4.8. The screen lines write the object tree to the log, where the checks below find
    // the title and the slider.
    const std::string script =
        std::string("2.3 screen\n") +                                                            //
        "4.0 expect " + s + "LoadingProgress/ProgressText text \"0%\"\n" + "4.3 screen\n" +      //
        "4.65 expect " + s + "LoadingProgress/ProgressText text \"100%\"\n" + "4.65 screen\n" +  //
        "4.8 expect " + kLauncher + "MainMenu/NewGameEp1 active true\n" +                        //
        "5.0 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    // Frames run at 60 a second, so 2.3 s is frame 138 and 4.65 s is frame 279. The line break
    // right after the title's text rules out an alpha note like the 0.43 on the progress text,
    // which is still fading at 4.3 s.
    ExpectInOrder(
        {"Info: Starting Cinematic: Movies/studio_logo.mp4",
         "Info: Starting Cinematic: Movies/edition_intro.mp4", "Error: SaveLoadUtility :- Initialize",
         "Error: SaveLoadUtility :- ReadyCheck End...",
         "t=2.300 f=138 Info: |   text [Ep04] TarnwickSplashScreenVideo/Canvas/Title \"Vantrell\"\n",
         "t=4.300 f=258 Info: |     text [Ep04] TarnwickSplashScreenVideo/Canvas/LoadingProgress/"
         "ProgressText \"0%\" alpha 0.43",
         "t=4.650 f=279 Info: |     slider [Ep04] TarnwickSplashScreenVideo/Canvas/LoadingProgress/"
         "ProgressSlider value 1.00 not interactable\n",
         "Error: GC Collect!", "Error: GC Collect Done!", "Info: Scene \"Launcher\" loaded"});
    // An ordered list can only prove what is present, so the absent sign-in needs its own search.
    EXPECT_EQ(Read("log.txt").find("TNW GS SignIn"), std::string::npos) << "the build settings ask for none";
}

TEST_F(SplashSequenceTest, BuildSettingsThatAskForItSignInAfterTheMoviesWithoutWaiting) {
    const std::string content = CopyOfDemoContent();
    ReplaceOnce("content/Resources/BuildSettings.json", "\"CallGameServiceSignInAfterSplashVideos\": false",
                "\"CallGameServiceSignInAfterSplashVideos\": true");
    const std::string l = kLauncher;
    ASSERT_EQ(RunWithScript("5.0 expect " + l + "SignInOut/Buttons/LogOut active true\n" + "5.0 expect " + l +
                                "SignInOut/Buttons/LogIn active false\n5.1 quit\n",
                            "", content),
              0)
        << Read("stderr.txt") << Read("log.txt");
    // The login is logged before the launcher loads, which is why its sign-in buttons already show
    // the signed-in state at 5.0 s.
    ExpectInOrder({"Info: Starting Cinematic: Movies/edition_intro.mp4",
                   "Error: SaveLoadUtility :- ReadyCheck End...", "Error: TNW GS SignIn",
                   "Info: TNW GS User logged in successfully.", "Error: GC Collect!",
                   "Info: Scene \"Launcher\" loaded"});
}

TEST_F(SplashSequenceTest, TheSplashsManagersLiveOnAndTheCopiesInTheLauncherGiveWay) {
    const std::string l = kLauncher;
    // The trip into episode 2 and back loads the launcher a second time, so its own copies of the
    // managers meet the kept ones twice.
    const std::string script = "5.0 expect KeptAcrossLoads/ABRuntimeManager active true\n" +  //
                               std::string("5.0 expect KeptAcrossLoads/ABSceneRuntimeManager active true\n") +
                               "5.0 expect KeptAcrossLoads/TarnwickGameServicesManager active true\n" +  //
                               "5.0 expect Launcher/ABRuntimeManager active false\n" +                   //
                               "5.5 button " + l + "MainMenu/NewGameEp2\n" +                             //
                               "9.0 button [Ep02] Intro/Canvas/BackToLauncher\n" +                       //
                               "10.0 expect KeptAcrossLoads/ABRuntimeEpisodeManager active true\n" +     //
                               "10.5 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    // The counts of two below rest on this: one launcher load after the splash, one on the way
    // back.
    EXPECT_EQ(CountInLog("Info: Scene \"Launcher\" loaded"), 2u);
    for (const char* manager : {"ABRuntimeManager", "ABSceneRuntimeManager", "ABResourcesRuntimeManager"}) {
        // The line break after the name keeps a longer name with the same start from being
        // counted.
        EXPECT_EQ(CountInLog(std::string(" AB WARNING - Destroying Duplicate ") + manager + "\n"), 2u)
            << manager;
    }
    EXPECT_EQ(
        CountInLog("TNW GS Awake - TarnwickGameServicesManager created on TarnwickGameServicesManager\n"),
        1u);
}

TEST_F(SplashSequenceTest, AnExpansionFileBuildLoadsTheSplashOnceItsDataAreThere) {
    // The folder name is the only difference from the test below, so it alone decides whether the
    // data count as there.
    const std::string content = ExpansionFileBuild("main.1.com.tarnwick.vantrell.obb");
    // The splash starts at 0.55 s, and a plain run has the launcher's menu by 4.8 s, so it is due
    // by 5.35 s, just before the check at 5.4 s.
    ASSERT_EQ(RunWithScript(
                  "0.3 expect [Ep04] ObbSplitBuild/Canvas/ProgressText text \"0%\"\n"
                  "0.3 screen\n"
                  "5.4 expect Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1 active true\n5.5 quit\n",
                  "", content),
              0)
        << Read("stderr.txt") << Read("log.txt");
    // The splash waits for the activation delay of half a second.
    ExpectInOrder({"t=0.017 f=1 Info: Scene \"[Ep04] ObbSplitBuild\" loaded",
                   "t=0.300 f=18 Info: |   slider [Ep04] ObbSplitBuild/Canvas/ProgressSlider value 0.00 not "
                   "interactable",
                   "t=0.550 f=33 Info: Scene \"[Ep04] TarnwickSplashScreenVideo\" loaded",
                   "Info: Scene \"Launcher\" loaded"});
}

TEST_F(SplashSequenceTest, WithoutItsExpansionFileTheFirstSceneWaitsThenGoesOnWithAnError) {
    const std::string content = ExpansionFileBuild("apk");
    // The check at 29 s lies just inside the 30-second wait. After it the splash needs its usual
    // 4.8 s or so, which leaves about a second to spare before 36 s.
    ASSERT_EQ(
        RunWithScript("1.0 expect [Ep04] ObbSplitBuild/Canvas/ProgressText text \"Waiting for binary\"\n"
                      "29.0 expect [Ep04] ObbSplitBuild/Canvas/ProgressText text \"Waiting for binary\"\n"
                      "36.0 expect Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1 active true\n"
                      "36.1 quit\n",
                      "", content),
        0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder(
        {"Error: AndroidLoadObbSplitBuild :- the data path is not the expansion file after 30 seconds, "
         "loading the next scene",
         "Info: Scene \"[Ep04] TarnwickSplashScreenVideo\" loaded", "Info: Scene \"Launcher\" loaded"});
}

}  // namespace
