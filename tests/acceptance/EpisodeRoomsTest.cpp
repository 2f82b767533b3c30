#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

// The rooms of the four episodes that hold their presentation, material, screen and sound components, each
// played by its script under content/scripts/ from a new game; the screen pictures show what moved, faded and
// sounded, and the log what the components announce.
class EpisodeRoomsTest : public vantrell::acceptance::RunnerTest {
protected:
    int RunRoom(const std::string& script, const std::string& options = "") {
        return Run("--content '" + DemoContent() + "' --script '" + DemoContent() + "/scripts/" + script +
                   "' " + options);
    }

    // The line of a picture that starts with the text (after "| "); empty when there is none.
    static std::string LineOf(const std::string& picture, const std::string& start) {
        const std::size_t at = picture.find("| " + start);
        return at == std::string::npos ? std::string() : picture.substr(at, picture.find('\n', at) - at);
    }

    // The number that follows the text in that line of the picture (the first of a pair X,Y, or the second
    // with second set).
    static double NumberAfter(const std::string& picture, const std::string& start, const std::string& before,
                              bool second = false) {
        const std::string line = LineOf(picture, start);
        std::size_t at = line.find(before);
        EXPECT_NE(at, std::string::npos) << "no " << before << " in: " << line << "\n" << picture;
        if (at == std::string::npos) {
            return 0.0;
        }
        at += before.size();
        if (second) {
            at = line.find(',', at) + 1;
        }
        return std::stod(line.substr(at));
    }
};

constexpr const char* kHouse = "[Ep01] Picture House/";
constexpr const char* kBay = "[Ep02] Shells Bay/";
constexpr const char* kCasino = "[Ep02] Westpaw Casino/";
constexpr const char* kLift = "[Ep03] Lift Hall/";
constexpr const char* kRoom = "[Ep04] Projection Booth/";

TEST_F(EpisodeRoomsTest, MaterialsScrollFadeAndDistortInTheRoomsOfEveryEpisode) {
    const std::string h = kHouse;
    ASSERT_EQ(RunRoom("picture-house.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The river's mesh scrolls a quarter texture a second; the curtain's mask follows the real time.
    const double river = NumberAfter(PictureAt("11.200"), "mesh " + h + "River", "_MainTex ");
    EXPECT_NEAR(NumberAfter(PictureAt("12.200"), "mesh " + h + "River", "_MainTex ") - river, 0.25, 0.01);
    EXPECT_NEAR(NumberAfter(PictureAt("14.500"), "sprite " + h + "Curtain", "_MaskTex "), 14.5 * 0.05, 0.01);

    const std::string b = kBay;
    ASSERT_EQ(RunRoom("shells-bay.script"), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string bay = PictureAt("15.000");
    EXPECT_GT(NumberAfter(bay, "sprite " + b + "Sea", "_Distort "),
              NumberAfter(PictureAt("11.000"), "sprite " + b + "Sea", "_Distort "));
    // The haze's own copy scrolls and its tint fades between the authored 0.1 and 0.25.
    EXPECT_GT(NumberAfter(bay, "sprite " + b + "Haze", "_MainTex "), 0.0);
    for (const char* time : {"11.000", "15.000", "28.000"}) {
        const double alpha = NumberAfter(PictureAt(time), "sprite " + b + "Haze", "_TintColor alpha ");
        EXPECT_GE(alpha, 0.1) << time;
        EXPECT_LE(alpha, 0.25) << time;
    }

    const std::string l = kLift;
    ASSERT_EQ(RunRoom("lift-hall.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The shaft ramps up, runs at one unit a second and, once stopped, ramps down and stays.
    const auto shaft = [&](const char* time) {
        return NumberAfter(PictureAt(time), "sprite " + l + "Shaft", "_MainTex ", true);
    };
    EXPECT_NEAR(shaft("12.500") - shaft("11.300"), 1.2, 0.02);
    EXPECT_NEAR(shaft("16.000") - shaft("14.000"), 0.5, 0.05);
    EXPECT_EQ(shaft("17.000"), shaft("16.000"));
    EXPECT_NEAR(NumberAfter(PictureAt("17.000"), "sprite " + l + "Conveyor", "_MainTex ") -
                    NumberAfter(PictureAt("16.000"), "sprite " + l + "Conveyor", "_MainTex "),
                0.5, 0.01);
    EXPECT_GT(NumberAfter(PictureAt("17.000"), "sprite " + l + "Puddle", "_Distort ", true), 0.0);

    const std::string r = kRoom;
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string room = PictureAt("11.000");
    // The ripple is one material of both puddles; the film strip turns from across to along; the dust beam
    // follows its curve for a second every three and holds the end value between.
    EXPECT_EQ(NumberAfter(room, "sprite " + r + "Puddle ", "_Distort "),
              NumberAfter(room, "sprite " + r + "Puddle2 ", "_Distort "));
    EXPECT_GT(NumberAfter(room, "sprite " + r + "Ribbon", "_MainTex "), 0.0);
    EXPECT_EQ(NumberAfter(room, "mesh " + r + "FilmStrip", "_MainTex ", true), 0.0);
    EXPECT_GT(NumberAfter(PictureAt("14.100"), "mesh " + r + "FilmStrip", "_MainTex ", true), 0.9);
    EXPECT_NE(room.find("sprite " + r + "Dust \"DustBeam\" at 0.00,1.00 _MaskSwish 1.00"), std::string::npos)
        << room;
    EXPECT_LT(NumberAfter(PictureAt("12.100"), "sprite " + r + "Dust", "_MaskSwish "), 0.2);
    // The titles slide down one unit a second and start again at the top past their lowest place.
    EXPECT_GT(NumberAfter(PictureAt("14.100"), "sprite " + r + "Titles", "at ", true),
              NumberAfter(PictureAt("12.100"), "sprite " + r + "Titles", "at ", true));
}

TEST_F(EpisodeRoomsTest, SceneSoundsPlayOnceInShufflesAndLoopsAndPauseWhereTheyStand) {
    const std::string h = kHouse;
    ASSERT_EQ(RunRoom("picture-house.script"), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string house = PictureAt("11.200");
    for (const std::string sound :
         {"Red \"RedStep", "Bell \"CinemaBell\" once", "TicketBooth \"TicketPling\" once"}) {
        EXPECT_NE(house.find("| sound " + h + sound), std::string::npos) << sound << "\n" << house;
    }
    // The projector's whirr plays a second after the room opens and again after its length and two seconds.
    EXPECT_EQ(house.find("ProjectorWhirr"), std::string::npos) << house;
    EXPECT_NE(PictureAt("13.500").find("| sound " + h + "Projector \"ProjectorWhirr\" at 0.4"),
              std::string::npos)
        << PictureAt("13.500");

    const std::string l = kLift;
    ASSERT_EQ(RunRoom("lift-hall.script"), 0) << Read("stderr.txt") << Read("log.txt");
    std::set<std::string> drips;
    for (const char* time : {"11.300", "11.900", "12.500"}) {
        const std::string line = LineOf(PictureAt(time), "sound " + l + "Drips ");
        ASSERT_NE(line.find(" once"), std::string::npos) << PictureAt(time);
        drips.insert(line);
    }
    EXPECT_EQ(drips.size(), 3u) << "three presses play each drip once";
    EXPECT_NE(PictureAt("12.700").find("| sound " + l + "Red \"LiftStep"), std::string::npos);
    EXPECT_NE(PictureAt("11.000").find("| sound " + l + "Thunder \"Thunderclap\" once"), std::string::npos)
        << "the storm's flash brought the thunder";

    const std::string r = kRoom;
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    std::set<std::string> claps;
    for (const char* time : {"11.300", "11.500", "11.700"}) {
        claps.insert(LineOf(PictureAt(time), "sound " + r + "Audience \"Clap"));
    }
    EXPECT_EQ(claps.size(), 3u) << "each round of applause is another clip of the shuffle";
    const std::string paused = PictureAt("12.100");
    EXPECT_NE(paused.find("| sound " + r + "Organ \"OrganTheme\" at 2.98 loop paused"), std::string::npos)
        << paused;
    EXPECT_NE(paused.find("| sound " + r + "Popcorn \"Pop"), std::string::npos) << paused;
    EXPECT_NE(paused.find("| sound " + r + "Usher \"CarpetStep"), std::string::npos) << paused;
    EXPECT_NE(paused.find("| sound " + r + "RoomTone \"RoomTone\" at "), std::string::npos) << paused;
    // Resumed a second later, the organ goes on from where it stood.
    EXPECT_NE(PictureAt("14.100").find("| sound " + r + "Organ \"OrganTheme\" at 4.08 loop\n"),
              std::string::npos);
    ExpectInOrder({"Info: Pause Organ (object Organ)", "Info: RANDOM TIME SAMPLES: ",
                   "Info: Setting CompressorThreshold value on Mixer on -24 sucess = True",
                   "Info: Resume Organ (object Organ)"});
}

TEST_F(EpisodeRoomsTest, EpisodeTwosSoundtracksResumeWhereThePlayerLeftThem) {
    const std::string b = kBay;
    const std::string c = kCasino;
    ASSERT_EQ(RunRoom("shells-bay.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The bay's theme plays from its start; stored at about 6 seconds when the player goes to the casino,
    // it resumes there when the casino's credits bring the player back ten seconds later.
    const double left = NumberAfter(PictureAt("15.000"), "sound " + b + "Soundtrack", "at ");
    EXPECT_NEAR(left, 6.0, 0.1);
    EXPECT_NEAR(NumberAfter(PictureAt("25.100"), "sound " + b + "Soundtrack", "at "), left + 0.1, 0.05);
    // The casino's own store gives way to the bay's; its tables' theme stops for the terrace's and comes
    // back at its place.
    EXPECT_NE(Read("log.txt").find("expect " + c + "SoundtrackState active false holds"), std::string::npos);
    EXPECT_NE(PictureAt("22.000").find("| sound " + c + "Terrace \"WestpawStreet\" at 2.00 loop"),
              std::string::npos);
    EXPECT_EQ(PictureAt("22.000").find("WestpawCasinoTheme"), std::string::npos);
    EXPECT_NEAR(NumberAfter(PictureAt("22.100"), "sound " + c + "Soundtrack", "at "), 5.08, 0.05);
}

TEST_F(EpisodeRoomsTest, TheCompressorFollowsTheBuildSettingsAndItsButton) {
    const std::string line = "Info: Setting CompressorThreshold value on Mixer on -24 sucess = True";
    // Android is not among the build settings' compressor platforms: only the button sets it.
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(CountInLog(line), 1u);
    ASSERT_EQ(RunRoom("projection-booth.script", "--platform PS4"), 0)
        << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(CountInLog(line), 2u) << "set when the room starts on PS4, and by the button";
}

TEST_F(EpisodeRoomsTest, ScreenEffectsDrawOnTheCamerasAndTheBoothsGrainEasesDown) {
    const std::string r = kRoom;
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string room = PictureAt("11.000");
    EXPECT_NE(
        room.find("| effect " + r + "MainCamera VTL_Episode04.FilmGrainScreenFilter \"FilmGrain\" _TimeX "),
        std::string::npos)
        << room;
    EXPECT_NE(room.find("| effect " + r + "MainCamera VignetteEffect \"Vignette\""), std::string::npos);
    EXPECT_NE(room.find("| effect " + r + "BoothCamera OldFilmEffect \"OldFilm\""), std::string::npos);
    const auto booth = [&](const char* time) {
        return NumberAfter(PictureAt(time), "effect " + r + "BoothCamera FilmGrainScreenFilter", "_Value ");
    };
    // From 32 to 4 in four seconds while the lamp is on; put back to 32 when it goes off, and eased down
    // again once it is back on.
    EXPECT_GT(booth("11.000"), booth("11.700"));
    EXPECT_GT(booth("11.700"), booth("12.100"));
    EXPECT_EQ(booth("14.100"), 32.0);
    EXPECT_EQ(booth("20.000"), 4.0);
    EXPECT_EQ(NumberAfter(room, "effect " + r + "MainCamera VTL_Episode04.FilmGrainScreenFilter", "_Value "),
              12.0);

    const std::string h = kHouse;
    ASSERT_EQ(RunRoom("picture-house.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // Episode 1's old-film look: grain and old film on the main camera and the scratches' canvas, off again.
    const std::string on = PictureAt("11.200");
    EXPECT_NE(on.find("| effect " + h + "MainCamera FilmGrainScreenFilter"), std::string::npos) << on;
    EXPECT_NE(on.find("| effect " + h + "MainCamera OldFilmEffect \"OldFilm\""), std::string::npos) << on;
    EXPECT_NE(on.find("| canvas " + h + "FilmOverlay order 50"), std::string::npos) << on;
    const std::string off = PictureAt("17.500");
    EXPECT_EQ(off.find("| effect "), std::string::npos) << off;
    EXPECT_EQ(off.find("FilmOverlay"), std::string::npos) << off;
}

TEST_F(EpisodeRoomsTest, PresentationComponentsFadeRollResetAndGlowInTheRooms) {
    const std::string h = kHouse;
    ASSERT_EQ(RunRoom("picture-house.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The intermission title fades in, holds and fades out; the programme fades in over two seconds; the
    // credits roll up from below the area at a hundred units a second until their end.
    EXPECT_NE(PictureAt("11.200").find(" text " + h + "Canvas/Intermission \"Intermission\" alpha 0.20"),
              std::string::npos);
    EXPECT_NE(PictureAt("12.200").find(" text " + h + "Canvas/Intermission \"Intermission\"\n"),
              std::string::npos);
    EXPECT_NE(PictureAt("14.500").find(" text " + h + "Canvas/Intermission \"Intermission\" alpha 0.00"),
              std::string::npos);
    EXPECT_NE(PictureAt("12.200").find(" panel " + h + "Canvas/Programme alpha 0.60"), std::string::npos);
    EXPECT_NEAR(
        NumberAfter(PictureAt("12.200"), "    panel " + h + "Credits/Area/Content", "anchored ", true) -
            NumberAfter(PictureAt("11.200"), "    panel " + h + "Credits/Area/Content", "anchored ", true),
        100.0, 0.5);
    EXPECT_GE(NumberAfter(PictureAt("17.500"), "    panel " + h + "Credits/Area/Content", "anchored ", true),
              400.0);
    // The portraits, the greyed menu and its Back hold as the script expects; the end list of the credits
    // (an action-list asset) takes the player back to the intro.
    EXPECT_EQ(CountInLog("Input script: expect "), CountInLog(" holds")) << Read("log.txt");
    ExpectInOrder({"clicked [Ep01] Picture House/Canvas/EndCredits", "Scene \"[Ep01] Intro\" loaded"});

    const std::string c = kCasino;
    ASSERT_EQ(RunRoom("shells-bay.script"), 0) << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(CountInLog("Input script: expect "), CountInLog(" holds")) << "the speech box opens reset";
    EXPECT_NE(PictureAt("23.500").find("| canvas " + c + "Credits order 10 alpha 0.50"), std::string::npos);
    ExpectInOrder({"Error: Calling MainMenuCanvasManager LoadNextScene", "clicked " + c + "Credits/Skip",
                   "Scene \"[Ep02] Shells Bay\" loaded"});

    const std::string l = kLift;
    ASSERT_EQ(RunRoom("lift-hall.script"), 0) << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(CountInLog("Input script: expect "), CountInLog(" holds"))
        << "the menu glows, the speech box resets";
    // Arrived from the intro, the lift hall's card is white with black texts; the comic page fades out.
    const std::string arrival = PictureAt("11.000");
    EXPECT_NE(arrival.find("| sprite " + l + "WhiteOverlay \"WhiteOverlay\""), std::string::npos) << arrival;
    EXPECT_NE(arrival.find(" text " + l + "Canvas/Arrival/Floor \"Lower hall\" colour 0.00,0.00,0.00"),
              std::string::npos);
    EXPECT_NE(PictureAt("14.000").find(" image " + l + "Canvas/Comic/Box3 alpha 0.50"), std::string::npos)
        << PictureAt("14.000");
    ExpectInOrder({"clicked " + l + "Credits/Skip", "Scene \"[Ep03] Intro\" loaded"});

    const std::string r = kRoom;
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    EXPECT_EQ(CountInLog("Input script: expect "), CountInLog(" holds"));
    // From any scene but the binary choice, episode 4's card has no overlay and white texts.
    const std::string card = PictureAt("11.000");
    EXPECT_EQ(card.find("WhiteOverlay"), std::string::npos) << card;
    EXPECT_NE(card.find(" text " + r + "Canvas/Arrival/Screen \"Screen two\"\n"), std::string::npos) << card;
    EXPECT_NE(PictureAt("14.100").find(" image " + r + "Canvas/Comic/Box2 alpha 0.0"), std::string::npos);
    ExpectInOrder(
        {"Warning: Tnw - ApplicationOpenUrlEffect - Opening \"https://www.tarnwick-studio.example/vantrell\"",
         "OpenURL (not launched): https://www.tarnwick-studio.example/vantrell"});
}

TEST_F(EpisodeRoomsTest, ParallaxLayersKeepTheirDepthWhileTheCameraRidesDown) {
    ASSERT_EQ(RunRoom("lift-hall.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The camera sinks a unit a second; the fog, half as deep, sinks half as fast while it drifts right.
    const std::string fog = std::string("sprite ") + kLift + "Fog";
    EXPECT_NEAR(NumberAfter(PictureAt("14.000"), fog, "at ", true) -
                    NumberAfter(PictureAt("11.000"), fog, "at ", true),
                -1.5, 0.02);
    EXPECT_NEAR(NumberAfter(PictureAt("14.000"), fog, "at ") - NumberAfter(PictureAt("11.000"), fog, "at "),
                1.5, 0.02);
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    const std::string smoke = std::string("sprite ") + kRoom + "Smoke";
    EXPECT_NEAR(NumberAfter(PictureAt("20.000"), smoke, "at ", true) -
                    NumberAfter(PictureAt("12.100"), smoke, "at ", true),
                -0.25 * 7.9, 0.02);
}

TEST_F(EpisodeRoomsTest, TheProjectionBoothsReelLoopsOnItsScreenAndHoldsWhilePaused) {
    const std::string r = kRoom;
    ASSERT_EQ(RunRoom("projection-booth.script"), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Error: VideoPlayerExtension: Android", "Error: VideoPlayerExtension: PlayVideo()",
                   "Error: VideoPlayerExtension: PauseVideo()", "Error: VideoPlayerExtension: PlayVideo()"});
    const std::string screen = " image " + r + "Canvas/Screen video \"projector_loop\" at ";
    EXPECT_NE(PictureAt("11.000").find(screen + "1.97"), std::string::npos) << PictureAt("11.000");
    // Paused at 12 for a second, the four-second reel runs through a little after 14 and starts again.
    EXPECT_NE(PictureAt("12.100").find(screen + "2.97"), std::string::npos) << PictureAt("12.100");
    EXPECT_NE(PictureAt("14.100").find(screen + "0.07"), std::string::npos) << PictureAt("14.100");
    EXPECT_NE(PictureAt("14.100").find(" text " + r + "Canvas/ReelCount \"The reel ran through\""),
              std::string::npos);
}

TEST_F(EpisodeRoomsTest, TheCasinosQuizAndGuestsUnlockTheirAchievements) {
    ASSERT_EQ(RunRoom("shells-bay.script"), 0) << Read("stderr.txt") << Read("log.txt");
    // The seventh right answer and the eighth guest met, not before.
    ExpectInOrder({"clicked [Ep02] Westpaw Casino/Canvas/Quiz/Answer6",
                   "Error: Unlocking Achievement \"SlumbearMillionaire\"",
                   "clicked [Ep02] Westpaw Casino/Canvas/Quiz/Answer7",
                   "clicked [Ep02] Westpaw Casino/Canvas/Meet/Fiona",
                   "Error: Unlocking Achievement \"SocialButterfly\"",
                   "clicked [Ep02] Westpaw Casino/Canvas/Meet/Turtle"});
    EXPECT_EQ(CountInLog("Unlocking Achievement \"SlumbearMillionaire\""), 1u);
    EXPECT_EQ(CountInLog("Unlocking Achievement \"SocialButterfly\""), 1u);
}

}  // namespace
