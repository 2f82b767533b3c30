#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;
constexpr const char* kTestScenes = "KeptAcrossLoads/DeveloperOptions/OptionsCanvas/TestScenes/";
constexpr const char* kEp1 = "[Ep01] Test Scaffolding/";
constexpr const char* kEp2 = "[Ep02] Test Timing/";
constexpr const char* kEp3 = "[Ep03] Test Cameras/";
constexpr const char* kEp4 = "[Ep04] ZOV Cinema - Entrance/";

// From 9.0 on, in the intro of the episode started at 6.0: the test mode's code, then Tab opens its
// options canvas with the way to the test scenes (at 10.1).
constexpr const char* kTestModeOn =
    "9.0 key T\n9.1 key E\n9.2 key S\n9.3 key T\n9.4 key E\n9.5 key R\n9.6 key P\n9.7 key O\n9.8 key W\n"
    "9.9 key E\n10.0 key R\n10.1 key Tab\n";

// The studio's test scenes, one per episode, reached from the test mode of the launcher's developer
// options: episodes 1 to 3 by their buttons, episode 4 by the load-any-scene list.
class TestScenesTest : public RunnerTest {
protected:
    int RunScript(const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }

    // A new game of the episode, the test mode, and its button to the episode's test scene at 10.3.
    static std::string ToTestScene(int episode) {
        return std::string("6.0 button ") + kMainMenu + "NewGameEp" + std::to_string(episode) + "\n" +
               kTestModeOn + "10.3 button " + kTestScenes + "Ep0" + std::to_string(episode) + "\n";
    }

    // The screen pictures of the run, in order: each "Screen:" line and the element lines after it.
    std::vector<std::string> Screens() const {
        std::vector<std::string> screens;
        std::istringstream log(Read("log.txt"));
        std::string line;
        while (std::getline(log, line)) {
            if (line.find("Info: Screen") != std::string::npos) {
                screens.emplace_back();
            } else if (!screens.empty() && line.find("Info: | ") == std::string::npos) {
                continue;
            }
            if (!screens.empty()) {
                screens.back() += line + "\n";
            }
        }
        return screens;
    }

    // The x at which a screen draws the sprite (the rest of its line after "<path> "<sprite>" at ").
    static double SpriteX(const std::string& screen, const std::string& sprite) {
        const std::string line = "| sprite " + sprite + " at ";
        const std::size_t at = screen.find(line);
        return at == std::string::npos ? -1000.0 : std::atof(screen.c_str() + at + line.size());
    }
};

TEST_F(TestScenesTest, TheResolutionTogglerStepsThroughItsListAndTheFittedCamerasFollow) {
    const std::string e = kEp1;
    std::string script = "5.5 resolution 1024 768\n" + ToTestScene(1);
    // A narrower screen than the scenes' 16:9: every fitter enlarges its camera.
    for (const char* camera :
         {"MainCamera", "UICamera", "CinemaCamera", "SubtitleCamera", "DarkRoomCamera"}) {
        script += "12.0 expect " + e + camera + " size 7.2\n";
    }
    // Each G: the next test resolution, then the cameras as the dispatcher made them fit it.
    for (const double at : {12.1, 12.6, 13.1}) {
        script += std::to_string(at) + " key G\n";
        for (const char* camera : {"MainCamera", "UICamera", "CinemaCamera", "SubtitleCamera"}) {
            script += std::to_string(at + 0.2) + " expect " + e + camera + " size 5.4\n";
        }
        script += std::to_string(at + 0.2) + " expect " + e + "DarkRoomCamera size 7.2\n";
        script += std::to_string(at + 0.3) + " key D\n";
    }
    script += "13.6 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder(
        {"Info: Scene \"[Ep01] Test Scaffolding\" loaded", "expect " + e + "MainCamera size 7.20 holds",
         "Error: Settings resolution to: 1280 x 720", "expect " + e + "MainCamera size 5.40 holds",
         "Error: Camera name: MainCamera orto size: 5.4 rect: (x:0.00, y:0.00, width:1.00, height:1.00)",
         "Error: Settings resolution to: 1920 x 1080", "expect " + e + "UICamera size 5.40 holds",
         "Error: Camera name: SubtitleCamera orto size: 5.4 rect: (x:0.00, y:0.12, width:1.00, "
         "height:0.76)",
         "Error: Settings resolution to: 1280 x 720", "expect " + e + "CinemaCamera size 5.40 holds",
         "Error: Camera name: DarkRoomCamera orto size: 7.2", "clean exit"});
}

TEST_F(TestScenesTest, TheEpisodeOneTestSceneShowsItsScaffoldingAtWork) {
    const std::string e = kEp1;
    const std::string script = ToTestScene(1) +                                         //
                               "11.0 screen\n" +                                        //
                               "11.2 axis Horizontal 1\n" +                             //
                               "12.2 axis Horizontal 0\n" +                             //
                               "12.4 screen\n" +                                        //
                               "12.5 expect " + e + "Canvas/TimedNote active true\n" +  //
                               "12.6 button " + e + "Canvas/FixDarkRoom\n" +            //
                               "12.7 key P\n" +                                         //
                               "12.8 screen\n" +                                        //
                               "12.9 key P\n" +                                         //
                               "13.0 key LeftAlt down\n" +                              //
                               "13.1 key Alpha2\n" +                                    //
                               "13.2 key LeftAlt up\n" +                                //
                               "13.3 screen\n" +                                        //
                               "13.4 key Alpha1\n" +                                    //
                               "13.5 screen\n" +                                        //
                               "13.6 button " + e + "Canvas/StartRewind\n" +            //
                               "13.7 key R down\n" +                                    //
                               "13.8 key R up\n" +                                      //
                               "13.9 button " + e + "Canvas/BackToLauncher\n" +         //
                               "16.0 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string log = Read("log.txt");
    // The messages reach the receiver and its child; the idle picker runs as the walker's animator starts;
    // moving out of an idle variant sends the animator back to idle; the rewind recorder logs each frame and,
    // while R is held, rewinds; the probe logs its end with the scene.
    ExpectInOrder({"Info: AnimatorStateBehaviourTest :- enabled, Idle_Index hash ",
                   "Info: Scene \"[Ep01] Test Scaffolding\" loaded", "Info: I received 42",
                   "Info: I received 42", "Info: Next state is idle",
                   "Info: AnimatorStateBehaviourTest :- entered Idle, Idle_Index = ",
                   "clicked " + e + "Canvas/StartRewind", "Error: CCOUNTER JE 0", "Warning: Counter je ",
                   "Error: Destroyed DestroyProbe", "Info: Scene \"Launcher\" loaded"});

    const std::vector<std::string> screens = Screens();
    ASSERT_EQ(screens.size(), 5u) << log;
    const std::string& opened = screens[0];
    const std::string& walked = screens[1];
    const std::string& hidden = screens[2];
    EXPECT_NE(opened.find("| sprite " + e + "DarkRoomCamera/Vignette \"DarkRoomVignette\" at 3.00,2.00"),
              std::string::npos)
        << opened;
    EXPECT_NE(opened.find("text KeptAcrossLoads/CursorState/State \"None\""), std::string::npos) << opened;
    EXPECT_NE(opened.find("text " + e + "Canvas/FrameRate \"60.00 FPS\""), std::string::npos) << opened;
    EXPECT_NEAR(SpriteX(opened, e + "Walker \"TestWalker\""), 0.0, 1e-9) << opened;
    // A second of walking at Speed 2; the frame-time labels of the scene and of the test mode.
    EXPECT_NEAR(SpriteX(walked, e + "Walker \"TestWalker\""), 2.0, 0.1) << walked;
    EXPECT_EQ(CountOf(walked, "| debug \"16.7 ms (60 fps)\""), 2u) << walked;
    // P hides the interface layer of every camera: the canvas drawn through the main camera goes, the overlay
    // canvas stays; the dark-room camera was centred.
    EXPECT_EQ(hidden.find("| canvas " + e + "Canvas"), std::string::npos) << hidden;
    EXPECT_NE(hidden.find("| canvas KeptAcrossLoads/CursorState"), std::string::npos) << hidden;
    EXPECT_NE(hidden.find("| sprite " + e + "DarkRoomCamera/Vignette \"DarkRoomVignette\" at 0.00,0.00"),
              std::string::npos)
        << hidden;
    // P again shows it; Left Alt with 2 sets the time scale 5, and 1 alone keeps it.
    EXPECT_NE(screens[3].find("| canvas " + e + "Canvas"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("| debug \"Timescale = 5\""), std::string::npos) << screens[3];
    EXPECT_NE(screens[4].find("| debug \"Timescale = 5\""), std::string::npos) << screens[4];
    ExpectInOrder({"expect " + e + "Canvas/TimedNote active true holds"});
}

TEST_F(TestScenesTest, TheEpisodeTwoTestSceneShowsItsCanvasAndTimesTheScene) {
    const std::string e = kEp2;
    const std::string testing = "KeptAcrossLoads/TestingCanvas/";
    // Tab switches the testing canvas and the test mode's canvas in turn; the testing canvas's buttons set
    // the time scale (its F keys are the test mode's too).
    const std::string script = ToTestScene(2) +                              //
                               "11.0 screen\n" +                             //
                               "11.1 key Tab\n" +                            //
                               "11.2 screen\n" +                             //
                               "11.3 button " + testing + "SuperSpeed\n" +   //
                               "11.4 key Tab\n" +                            //
                               "11.5 screen\n" +                             //
                               "11.6 key Tab\n" +                            //
                               "11.7 button " + testing + "NormalSpeed\n" +  //
                               "11.8 key Tab\n" +                            //
                               "11.9 screen\n" +                             //
                               "12.0 button " + e + "Canvas/ToHarbour\n" +   //
                               "13.5 screen\n" +                             //
                               "14.0 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    const std::vector<std::string> screens = Screens();
    ASSERT_EQ(screens.size(), 5u) << Read("log.txt");
    EXPECT_EQ(screens[0].find("| canvas KeptAcrossLoads/TestingCanvas"), std::string::npos)
        << "hidden at first";
    EXPECT_NE(screens[0].find("text KeptAcrossLoads/SceneDurations/Current \"Current: -\""),
              std::string::npos);
    EXPECT_NE(screens[1].find("button " + testing + "SuperSpeed interactable"), std::string::npos)
        << screens[1];
    EXPECT_NE(screens[2].find("| debug \"Timescale = 20\""), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("| debug \"Timescale = 1\""), std::string::npos) << screens[3];
    // Leaving the scene hands its duration (in scaled time) to the statistics, kept across the load.
    ExpectInOrder({"Info: Scene \"[Ep02] Test Timing\" loaded",
                   "Error: Loaded: IsRididuDead=True HasLvl6Sword=False HasRedCloth=True",
                   "clicked " + e + "Canvas/ToHarbour", "Info: TimeSinceLevelLoad: ", "Info: SceneDuration: ",
                   "Info: Scene \"[Ep02] Harbour\" loaded"});
    const std::string log = Read("log.txt");
    const std::size_t at = log.find("Info: SceneDuration: ") + std::string("Info: SceneDuration: ").size();
    const double duration = std::atof(log.c_str() + at);
    EXPECT_GT(duration, 9.0) << "1.7 seconds, 0.4 of them at 20 times";
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", duration);
    for (const char* row : {"Current", "Max", "Avg", "Min"}) {
        EXPECT_NE(screens[4].find("text KeptAcrossLoads/SceneDurations/" + std::string(row) + " \"" + row +
                                  ": " + shown + "\""),
                  std::string::npos)
            << screens[4];
    }
}

TEST_F(TestScenesTest, TheEpisodeThreeTestSceneFitsItsCamerasAndReportsMemory) {
    const std::string e = kEp3;
    std::string script = "5.5 resolution 1024 768\n" + ToTestScene(3);
    for (const char* camera : {"MainCamera", "UICamera", "FrameworkCamera", "SharedCamera"}) {
        script += "12.0 expect " + e + camera + " size 7.2\n";
    }
    script += "12.1 button " + e + "Canvas/LogMemory\n";
    script += "12.2 button " + e + "Canvas/ShowMemory\n";
    script += "12.3 screen\n12.5 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Info: Scene \"[Ep03] Test Cameras\" loaded",
                   "expect " + e + "SharedCamera size 7.20 holds", " TotalAllocated: ", " TotalReserved: ",
                   " TotalUnused: ", " SystemMemorySize: ", "clicked " + e + "Canvas/LogMemory",
                   "clicked " + e + "Canvas/ShowMemory", "text " + e + "Canvas/Memory \""});
    const std::string log = Read("log.txt");
    const std::size_t memory = log.find("text " + e + "Canvas/Memory \"");
    ASSERT_NE(memory, std::string::npos) << log;
    const char shown = log[memory + std::string("text " + e + "Canvas/Memory \"").size()];
    EXPECT_TRUE(shown >= '0' && shown <= '9') << "whole megabytes allocated: " << log.substr(memory, 80);
}

TEST_F(TestScenesTest, TheLoadAnySceneListOpensEpisodeFoursTestSceneWhoseSceneChangerStaysAtHand) {
    const std::string e = kEp4;
    const std::string list = std::string(kTestScenes) + "List/Buttons/SceneButton";
    const std::string script = std::string("5.5 resolution 1024 768\n6.0 button ") + kMainMenu +
                               "NewGameEp4\n" + kTestModeOn + "10.3 screen\n" +  //
                               "10.4 button " + list + "\n" +                    //
                               "12.0 expect " + e + "MainCamera size 7.2\n" +    //
                               "12.0 expect " + e + "UICamera size 7.2\n" +      //
                               "12.0 expect KeptAcrossLoads/DeveloperOptions/OptionsCanvas active false\n" +
                               "12.1 button KeptAcrossLoads/SceneChanger/Canvas/ChangeScene\n" +  //
                               "13.5 button [Ep04] Intro/Canvas/BackToLauncher\n" +               //
                               "16.0 button KeptAcrossLoads/SceneChanger/Canvas/ChangeScene\n" +  //
                               "16.5 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder(
        {"Info: Scene \"[Ep04] Intro\" loaded", "text " + list + "/Label \"[Ep04] ZOV Cinema - Entrance\"",
         "text " + list + "/Label \"[Ep04] Intro\"", "text " + list + "/Label \"[Ep04] Effects Gallery\"",
         "clicked " + list, "Info: Scene \"[Ep04] ZOV Cinema - Entrance\" loaded",
         "expect " + e + "UICamera size 7.20 holds",
         "clicked KeptAcrossLoads/SceneChanger/Canvas/ChangeScene", "Info: Scene \"[Ep04] Intro\" loaded",
         "Info: Scene \"Launcher\" loaded", "Error: In unknown episode",
         "clicked KeptAcrossLoads/SceneChanger/Canvas/ChangeScene", "clean exit"});
}

}  // namespace
