#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The demo content with a first scene of `objects` objects, each turned every frame by its component.
std::string BigFirstScene(int objects) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < objects; ++i) {
        text += std::string(i == 0 ? "" : ",\n") + "{\"name\": \"Turning" + std::to_string(i) +
                "\", \"components\": [{\"type\": \"RotateTransform\", \"fields\": {\"RotationSpeed\": "
                "{\"x\": 0, \"y\": 0, \"z\": 30}}}]}";
    }
    return text + "\n]}\n";
}

// A run's cost grows with its scene: loading, a tenth of a second of frames and the teardown at the end
// take within fifteen times as long for ten times the objects (a teardown that searched the dispatch lists
// and the roots for every object made it more than forty).
TEST_F(RunnerTest, ARunOfTenTimesTheObjectsTakesAtMostFifteenTimesAsLong) {
    std::filesystem::copy(DemoContent(), Path("content"), std::filesystem::copy_options::recursive);
    const auto timedRun = [this](int objects) {
        Write("content/Scenes/[Ep04] TarnwickSplashScreenVideo.json", BigFirstScene(objects));
        std::filesystem::remove_all(Path("data"));
        const auto start = std::chrono::steady_clock::now();
        const int status = Run("--content '" + Path("content") + "' --seconds 0.1", 300);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(status, 0) << objects << " objects: " << Read("stderr.txt");
        ExpectInOrder({"Scene \"[Ep04] TarnwickSplashScreenVideo\" loaded", "stopped after 0.100 seconds"});
        return seconds;
    };
#ifdef VANTRELL_SANITIZE
    // The sanitizers slow every allocation many times over: the full sizes would take minutes there. A
    // tenth of them still shows a teardown or a frame that costs the square of the objects.
    constexpr int kSmall = 1000;
#else
    constexpr int kSmall = 10000;
#endif
    const double small = timedRun(kSmall);
    const double large = timedRun(10 * kSmall);
    RecordProperty("seconds_small_run", std::to_string(small));
    RecordProperty("seconds_large_run", std::to_string(large));
    EXPECT_LE(large, 15.0 * small) << kSmall << " objects: " << small << " s, " << 10 * kSmall
                                   << " objects: " << large << " s";
}

}  // namespace
