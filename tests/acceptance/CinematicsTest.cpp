#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

constexpr const char* kIntro = "[Ep04] Intro/";
constexpr const char* kMovie =
    "image [Ep04] Intro/CrossPlatformMoviePlayerManager/Players/VideoClipMoviePlayer/MovieCanvas/Movie";
constexpr const char* kSubtitle = "text [Ep04] Intro/Subtitles/SubtitleCanvas/Line ";

// The demo's movies as a player sees them: the splash's intro movies, then episode 4's finale with its
// subtitles, skipped by holding Return, and the credits after it.
class CinematicsTest : public RunnerTest {
protected:
    int RunScript(const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }
};

TEST_F(CinematicsTest, TheSplashPlaysItsIntroMoviesOneAfterTheOtherBeforeTheLauncher) {
    ASSERT_EQ(RunScript("0.5 screen\n1.5 screen\n6.0 quit\n"), 0) << Read("stderr.txt");
    ExpectInOrder({"Info: Starting Cinematic: Movies/studio_logo.mp4",
                   "Info: Movie Ready To Play: Movies/studio_logo.mp4",
                   "Info: Starting Cinematic: Movies/edition_intro.mp4",
                   "Info: Movie Ready To Play: Movies/edition_intro.mp4", "Info: Scene \"Launcher\" loaded"});
    EXPECT_NE(PictureAt("0.500").find("video \"StudioLogo\" at "), std::string::npos) << PictureAt("0.500");
    EXPECT_NE(PictureAt("1.500").find("video \"EditionIntro\" at "), std::string::npos) << PictureAt("1.500");
    EXPECT_EQ(Read("log.txt").find("Denying to show dialog data"), std::string::npos);
}

TEST_F(CinematicsTest, AHeldSkipEndsTheStoryCinematicAfterItsSubtitlesAndTheGameRunsOnAfterwards) {
    // The finale starts at 10 (its subtitle clock with it) and would end at about 22; the hold from 17
    // ends it 3 seconds later.
    const std::string script = std::string() +
                               "6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp4\n"
                               "10.0 button " +
                               kIntro +
                               "Canvas/Finale\n"
                               "10.5 screen\n"
                               "12.0 screen\n"
                               "13.5 screen\n"
                               "16.5 screen\n"
                               "17.0 key Return down\n"
                               "18.5 screen\n"
                               "20.2 screen\n"
                               "20.5 key Return up\n"
                               "22.0 screen\n"
                               "22.5 button " +
                               kIntro +
                               "Credits/Skip\n"
                               "24.0 quit\n";
    ASSERT_EQ(RunScript(script), 0) << Read("stderr.txt");
    ExpectInOrder({"Info: Scene \"[Ep04] Intro\" loaded", "Info: Starting Cinematic: Movies/ep04_finale.mp4",
                   "Info: Movie Ready To Play: Movies/ep04_finale.mp4",
                   std::string(kSubtitle) + "\"The lighthouse went dark at midnight.\"",
                   std::string(kSubtitle) + "\"By dawn the city had forgotten its name.\\nAlmost.\"",
                   std::string(kSubtitle) + "\"Only the keeper remembered.\"",
                   std::string(kSubtitle) + "\"And she was not telling.\"",
                   "Error: TNW - ApplicationManager - OnAfterChangeScene Launcher"});

    const std::string holding = PictureAt("18.500");
    EXPECT_NE(holding.find(kMovie), std::string::npos) << holding;
    EXPECT_NE(holding.find("RingCanvas/RadialFill fill 0.50"), std::string::npos) << holding;

    // Skipped before its 12 seconds were up: the movie, its blocking canvas and the ring are gone, and the
    // credits fade in, which they do only while the time scale is back at 1.
    const std::string skipped = PictureAt("20.200");
    EXPECT_EQ(skipped.find("CrossPlatformMoviePlayerManager"), std::string::npos) << skipped;
    EXPECT_EQ(skipped.find("SubtitleCanvas"), std::string::npos) << skipped;
    EXPECT_NE(skipped.find("canvas [Ep04] Intro/Credits order 10 alpha "), std::string::npos) << skipped;
    const std::string credits = PictureAt("22.000");
    EXPECT_NE(credits.find("canvas [Ep04] Intro/Credits order 10\n"), std::string::npos) << credits;
    EXPECT_NE(credits.find("button [Ep04] Intro/Credits/Skip interactable\n"), std::string::npos) << credits;
    EXPECT_EQ(Read("log.txt").find("External change state"), std::string::npos);
}

// The Linux build's movie player plays no movie: the finale ends in the frame it is asked for, with the time
// scale back at 1 and the credits fading in after it.
TEST_F(CinematicsTest, OnLinuxTheStoryCinematicEndsAtOnceAndTheCreditsFollow) {
    Write("script.txt", std::string() + "6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp4\n" +
                            "10.0 button " + kIntro + "Canvas/Finale\n" + "10.5 screen\n" + "11.5 screen\n" +
                            "12.0 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "' --platform Linux"),
              0)
        << Read("stderr.txt");
    ExpectInOrder({"Error: Invalid movie path, exiting state!",
                   "Error: External change state from game state cinematic!",
                   "Info: Input script: clicked [Ep04] Intro/Canvas/Finale"});
    EXPECT_EQ(Read("log.txt").find("Movie Ready To Play"), std::string::npos);
    EXPECT_EQ(PictureAt("10.500").find(" video \""), std::string::npos) << PictureAt("10.500");
    EXPECT_NE(PictureAt("10.500").find("Players/LinuxMoviePlayer/MovieCanvas/Movie alpha 0.00"),
              std::string::npos);
    EXPECT_NE(PictureAt("10.500").find("canvas [Ep04] Intro/Credits order 10 alpha 0.50"), std::string::npos)
        << PictureAt("10.500");
    EXPECT_NE(PictureAt("11.500").find("canvas [Ep04] Intro/Credits order 10\n"), std::string::npos);
}

}  // namespace
