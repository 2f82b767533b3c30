#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The times of the frames the runner names as allocating, from its log.
std::vector<double> AllocatingFrames(const std::string& log) {
    std::vector<double> times;
    const std::string marker = "vantrell: the frame at ";
    for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        times.push_back(std::stod(log.substr(at + marker.size())));
    }
    return times;
}

// The gallery scene of episode 4 holds every scene effect; the demo script opens it from the launcher,
// starts the effects a scene starts by its bindings and lets a minute of game time pass. From 12 seconds on
// the runner counts the heap allocations of every frame: the only frames that allocate are those in which
// the cloud generators make a cloud from a template (every 7.5 seconds, all three in the same frame).
TEST_F(RunnerTest, EveryEffectRunsAMinuteAndOnlyCloudSpawnsAllocate) {
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + DemoContent() +
                  "/scripts/effects-gallery.script' --count-allocations-from 12 --seconds 72.2"),
              0)
        << Read("stderr.txt") << Read("log.txt");
    const std::string log = Read("log.txt");
    EXPECT_EQ(log.find("the effect stops"), std::string::npos) << log;
    EXPECT_EQ(log.find("Particle System is null!"), std::string::npos) << log;
    EXPECT_NE(log.find("Input script: expect [Ep04] Effects Gallery/Splash active true holds"),
              std::string::npos)
        << "the drain's trigger zone saw particles enter";
    EXPECT_NE(log.find("Input script: expect [Ep04] Effects Gallery/Thunder active true holds"),
              std::string::npos)
        << "the storm's growing particle count ran the thunder list";

    const std::vector<double> frames = AllocatingFrames(log);
    ASSERT_GE(frames.size(), 7u) << log;
    ASSERT_LE(frames.size(), 9u) << log;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_NEAR(frames[i] - frames[i - 1], 7.5, 0.05) << "frame " << frames[i] << " is no cloud spawn";
    }
    std::ostringstream total;
    total << " heap allocations in " << frames.size() << " frames from 12.000 seconds";
    EXPECT_NE(log.find(total.str()), std::string::npos) << log;

    // The screen at the start of the minute, half way and at its end: the effects moved, faded and lit.
    const std::size_t first = log.find("Screen:");
    const std::size_t last = log.rfind("Screen:");
    ASSERT_NE(first, last);
    const std::string before = log.substr(first, log.find("Screen:", first + 1) - first);
    const std::string after = log.substr(last);
    EXPECT_NE(after.find("| sprite [Ep04] Effects Gallery/Sky4/"), std::string::npos) << "clouds in the sky";
    EXPECT_NE(after.find("\"Splash\""), std::string::npos);
    EXPECT_NE(before.find("Ghosts/Ghost4 \"Ghost\" at -10.00,8.00 alpha"), std::string::npos)
        << "still fading in";
    EXPECT_NE(after.find("Ghosts/Ghost4 \"Ghost\" at -10.00,8.00\n"), std::string::npos)
        << "faded in after 50 s";
    EXPECT_NE(after.find("Ghosts/Ghost3 \"Ghost\" at -8.00,8.00 alpha 0.00"), std::string::npos)
        << "faded out";
}

// The gallery's effects through ten seconds of pictures, one every 0.3 seconds: the same road and buttons
// as the gallery's script.
class GalleryPicturesTest : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        std::string script = ReadFile(DemoContent() + "/scripts/effects-gallery.script");
        script = script.substr(0, script.find("12.0  screen"));
        ASSERT_EQ(RunWithScript(script, "--screen-every 0.3 --seconds 20.2"), 0) << Read("stderr.txt");
        for (const auto& [at, picture] : Pictures()) {
            if (std::stod(at.substr(2)) >= 10.0) {
                pictures_.push_back(picture);
            }
        }
        ASSERT_EQ(pictures_.size(), 34u);
    }

    // The values after the text in the line of each picture that names the object,
    // "" where the object is not drawn.
    std::vector<std::string> Values(const std::string& object, const std::string& after) const {
        std::vector<std::string> values;
        for (const std::string& picture : pictures_) {
            const std::size_t named = picture.find(" " + std::string(kGallery) + object + " ");
            if (named == std::string::npos) {
                values.emplace_back();
                continue;
            }
            const std::size_t line = picture.rfind('\n', named) + 1;
            const std::string text = picture.substr(line, picture.find('\n', line) - line);
            const std::size_t at = text.find(after);
            values.push_back(
                at == std::string::npos
                    ? "-"
                    : text.substr(at + after.size(), text.find(' ', at + after.size()) - at - after.size()));
        }
        return values;
    }
    std::vector<double> Numbers(const std::string& object, const std::string& after, double absent,
                                bool second = false) const {
        std::vector<double> numbers;
        for (const std::string& value : Values(object, after)) {
            const std::size_t comma = value.find(',');
            numbers.push_back(value.empty() || value == "-" ? absent
                              : second                      ? std::stod(value.substr(comma + 1))
                                                            : std::stod(value));
        }
        return numbers;
    }
    static double Spread(const std::vector<double>& numbers) {
        return *std::max_element(numbers.begin(), numbers.end()) -
               *std::min_element(numbers.begin(), numbers.end());
    }

    static constexpr const char* kGallery = "[Ep04] Effects Gallery/";
    // The pictures from 10 seconds on, one every 0.3 seconds.
    std::vector<std::string> pictures_;
};

TEST_F(GalleryPicturesTest, LightsBlinkSwitchAndFadeOnTheirTimers) {
    // The beams blink on their own counters; the timed lamp comes on a second after the gallery opens and
    // goes out three seconds later.
    const auto drawn = [&](const std::string& object) {
        std::string pattern;
        for (const std::string& value : Values(object, "at ")) {
            pattern += value.empty() ? '.' : '#';
        }
        return pattern;
    };
    EXPECT_NE(drawn("Lighthouses/Beam4").find('.'), std::string::npos) << drawn("Lighthouses/Beam4");
    EXPECT_NE(drawn("Lighthouses/Beam4").find('#'), std::string::npos);
    EXPECT_NE(drawn("Lighthouses/Beam3").find('.'), std::string::npos) << drawn("Lighthouses/Beam3");
    const std::string lamp = drawn("Switches/TimedLamp");
    EXPECT_EQ(lamp.substr(0, 11), "##########.") << lamp;
    // The ghosts fade over fifty seconds; the flicker, the neon and the glow keep their alpha in their
    // ranges; the three windows share one curve.
    const std::vector<double> ghost4 = Numbers("Ghosts/Ghost4", "alpha ", 1.0);
    EXPECT_LT(ghost4.front(), ghost4.back());
    const std::vector<double> ghost3 = Numbers("Ghosts/Ghost3", "alpha ", 1.0);
    EXPECT_GT(ghost3.front(), ghost3.back());
    const std::vector<double> neon = Numbers("NeonSign", "alpha ", 1.0);
    EXPECT_GE(*std::min_element(neon.begin(), neon.end()), 0.2);
    EXPECT_GT(Spread(neon), 0.1);
    EXPECT_GT(Spread(Numbers("Candle", "alpha ", 1.0)), 0.1);
    EXPECT_EQ(Values("Windows/Window1", "alpha "), Values("Windows/Window3", "alpha "));
    EXPECT_GT(Spread(Numbers("Glow", "alpha ", 1.0)), 0.05);
    // The interface's banner breathes and the bird wanders between a tenth and nine tenths of 1920.
    EXPECT_GT(Spread(Numbers("Canvas/Banner", "alpha ", 1.0)), 0.05);
    const std::vector<double> bird = Numbers("Canvas/Bird", "world ", -1.0);
    EXPECT_GE(*std::min_element(bird.begin(), bird.end()), 192.0);
    EXPECT_LE(*std::max_element(bird.begin(), bird.end()), 1728.0);
    EXPECT_GT(Spread(bird), 50.0);
}

TEST_F(GalleryPicturesTest, SwingsSpinsAndFloatsTurnAndMoveTheirObjects) {
    for (const char* pendulum : {"Pendulum1", "Pendulum2", "Pendulum3", "Pendulum4"}) {
        const std::vector<double> angles = Numbers(pendulum, "turned ", 0.0);
        EXPECT_GE(*std::min_element(angles.begin(), angles.end()), 45.0) << pendulum;
        EXPECT_LE(*std::max_element(angles.begin(), angles.end()), 135.0) << pendulum;
        EXPECT_GT(Spread(angles), 20.0) << pendulum;
    }
    // The fan turns 45 degrees a second and the vane copies it; the clock hand turns 6 a second.
    const std::vector<double> fan = Numbers("Fan", "turned ", 0.0);
    EXPECT_NEAR(std::fmod(fan[2] - fan[1] + 360.0, 360.0), 13.5, 0.05);
    EXPECT_EQ(Values("Vane", "turned "), Values("Fan", "turned "));
    const std::vector<double> clock = Numbers("Clock", "turned ", 0.0);
    EXPECT_NEAR(clock[2] - clock[1], 1.8, 0.05);
    // The barrel rises up to three units and spins; the buoy floats half a unit up and down.
    const std::vector<double> barrel = Numbers("Barrel3", "at ", 0.0, true);
    EXPECT_GE(*std::min_element(barrel.begin(), barrel.end()), -0.1)
        << "a frame's step below the bottom at most";
    EXPECT_LE(*std::max_element(barrel.begin(), barrel.end()), 3.0);
    EXPECT_GT(Spread(barrel), 0.5);
    const std::vector<double> buoy = Numbers("Buoy3", "at ", 0.0, true);
    EXPECT_NEAR(Spread(buoy), 0.5, 0.05);
    EXPECT_EQ(Values("Sign", "scale ").back(), "-1.00,1.00") << "flipped by its button";
}

TEST_F(GalleryPicturesTest, ShakesPulsesLinesAndTheDrawersTweenMoveAndTheSortingComponentsOrder) {
    const std::vector<double> crate = Numbers("Crate", "at ", -4.0, true);
    EXPECT_GT(Spread(crate), 0.01) << "the crate shakes";
    EXPECT_LE(Spread(crate), 0.25);
    const std::vector<double> jelly = Numbers("Jelly", "scale ", 1.0);
    EXPECT_GT(Spread(jelly), 0.05) << "the jelly pulses";
    EXPECT_GE(*std::min_element(jelly.begin(), jelly.end()), 0.75);
    EXPECT_LE(*std::max_element(jelly.begin(), jelly.end()), 1.25);
    // The tentacle's root stays while its tip waves; the rope lies along its vector once laid.
    for (const std::string& root : Values("Tentacle", "from ")) {
        EXPECT_EQ(root, "14.00,-4.00");
    }
    EXPECT_GT(Spread(Numbers("Tentacle", "to ", 0.0, true)), 0.1);
    EXPECT_EQ(Values("Rope", "points from ").back(), "0.00,0.00");
    EXPECT_EQ(Values("Rope", "to ").back(), "4.00,0.00");
    // The drawer slides between its two ends and rests at each.
    const std::vector<double> drawer = Numbers("Drawer", "at ", 0.0);
    EXPECT_EQ(*std::min_element(drawer.begin(), drawer.end()), 18.0);
    EXPECT_EQ(*std::max_element(drawer.begin(), drawer.end()), 19.0);
    // The sorting components set and offset the drawing order.
    EXPECT_EQ(Values("Sorted", "order ").back(), "7");
    EXPECT_EQ(Values("Shelf/Book", "order ").back(), "4");
    EXPECT_EQ(Values("Shelf3/Book", "order ").back(), "6");
    EXPECT_EQ(Values("Stack/Far", "order ").back(), "-3");
}

// The episode-3 rain of the gallery: paused by its button, its sheet stops scrolling; resumed, the sheet
// scrolls again on a fresh copy of its material.
TEST_F(RunnerTest, TheRainsSheetHoldsWhileTheRainIsPausedAndScrollsAgainWhenResumed) {
    std::string script = ReadFile(DemoContent() + "/scripts/effects-gallery.script");
    script = script.substr(0, script.find("11.0  button")) +
             "11.0 screen\n12.0 button [Ep04] Effects Gallery/Canvas/PauseRain\n12.0 screen\n13.0 screen\n"
             "14.0 button [Ep04] Effects Gallery/Canvas/ResumeRain\n15.0 screen\n15.1 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt");
    const auto scroll = [&](const char* time) {
        const std::string picture = PictureAt(time);
        const std::string sheet = "| mesh [Ep04] Effects Gallery/Rain/Sheet at 0.00,0.00 _MainTex 0.00,";
        const std::size_t at = picture.find(sheet);
        EXPECT_NE(at, std::string::npos) << picture;
        return at == std::string::npos ? 0.0 : std::stod(picture.substr(at + sheet.size()));
    };
    EXPECT_LT(scroll("11.000"), 0.0) << "the sheet scrolls down";
    EXPECT_EQ(scroll("13.000"), scroll("12.000"));
    EXPECT_NEAR(scroll("15.000"), -0.5, 0.02) << "a second of scrolling since the resume";
}

}  // namespace
