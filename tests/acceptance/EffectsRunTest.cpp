#include <gtest/gtest.h>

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

}  // namespace
