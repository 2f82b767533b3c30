/*
 * Runs the vantrell executable as a child process and judges it from outside, by its exit status,
 * its log and its standard error. Each test builds an argument string, passes it to Run and then
 * reads log.txt or stderr.txt from its own temporary folder. The parameterized failures come from
 * one table, whose rows become either a bad input script or a broken content folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

TEST_F(RunnerTest, DemoRunShowsTheSplashThenTheLauncherAndQuitsCleanly) {
    const int status = Run("--content '" + DemoContent() + "' --script '" + DemoContent() + "/demo.script'");
    ASSERT_EQ(status, 0) << Read("stderr.txt");
    const std::string log = Read("log.txt");
    const auto splash = log.find("Scene \"[Ep04] TarnwickSplashScreenVideo\" loaded");
    const auto launcher = log.find("Scene \"Launcher\" loaded");
    const auto quit = log.find("clean exit");
    ASSERT_NE(splash, std::string::npos) << log;
    ASSERT_NE(launcher, std::string::npos) << log;
    ASSERT_NE(quit, std::string::npos) << log;
    // These are offsets of first occurrences in the log, so a smaller offset means an earlier
    // event.
    EXPECT_LT(splash, launcher);
    EXPECT_LT(launcher, quit);
    EXPECT_NE(log.find("clicked Launcher/LauncherManager/Canvas/MainMenu/NewGameEp2"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("is already registered for another type"), std::string::npos)
        << "every type name of the game belongs to one type";
    EXPECT_EQ(log.find("Prevented removing non-existent listener."), std::string::npos);
}

TEST_F(RunnerTest, RunsAreDeterministic) {
    const std::string args = "--content '" + DemoContent() + "' --script '" + DemoContent() + "/demo.script'";
    ASSERT_EQ(Run(args), 0);
    // Held in memory because the second run writes its log to the same path.
    const std::string first = Read("log.txt");
    // A run leaves saves behind that the next one lists; the same start gives the same run.
    std::filesystem::remove_all(Path("data"));
    ASSERT_EQ(Run(args), 0);
    EXPECT_EQ(Read("log.txt"), first);
}

TEST_F(RunnerTest, SecondsLimitEndsARunWithoutQuit) {
    EXPECT_EQ(Run("--content '" + DemoContent() + "' --seconds 0.5"), 0) << Read("stderr.txt");
    EXPECT_NE(Read("log.txt").find("stopped after"), std::string::npos);
}

TEST_F(RunnerTest, RealtimeRunsFollowTheWallClock) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --realtime --seconds 0.3"), 0) << Read("stderr.txt");
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Only a lower bound is checked, 0.02 s under the limit asked for, so a slow start cannot fail
    // the test.
    EXPECT_GE(elapsed, 0.28);
    EXPECT_NE(Read("log.txt").find("real time"), std::string::npos);
}

struct BadRun {
    const char* label;
    const char* script;  // written to script.txt when not empty
    bool brokenContent;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadRun;
// failures then print the label.
inline void PrintTo(const BadRun& c, std::ostream* out) {
    *out << c.label;
}

class RunnerErrorTest : public RunnerTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RunnerErrorTest, FailsWithAClearMessageAndNonZeroStatus) {
    const BadRun& c = GetParam();
    std::string args;
    // The build list names one scene, and that scene's only component has an unknown type, so
    // loading it has to fail.
    if (c.brokenContent) {
        Write("content/BuildList.txt", "Only\n");
        Write("content/Scenes/Only.json",
              "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}");
        args = "--content '" + Path("content") + "'";
    } else {
        args = "--content '" + DemoContent() + "'";
    }
    // An empty script leaves the option out, so the broken scene is the only possible cause of
    // that row's failure.
    if (*c.script != '\0') {
        Write("script.txt", c.script);
        args += " --script '" + Path("script.txt") + "'";
    }
    // Run gives -1 for a child that did not exit normally, which also passes here; the message
    // check below tells the cases apart.
    EXPECT_NE(Run(args), 0);
    const std::string err = Read("stderr.txt");
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerErrorTest,
    ::testing::Values(BadRun{"unknown_verb", "0.5 key Escape\n1.0 jump high\n", false,
                             "line 2: unknown verb 'jump'"},
                      BadRun{"unknown_key", "0.5 key Escap\n", false, "line 1: unknown key 'Escap'"},
                      BadRun{"bad_time", "soon quit\n", false, "line 1: expected a time"},
                      BadRun{"missing_path", "# comment\n1.5 button Launcher/Canvas/Nothing\n2 quit\n", false,
                             "script.txt line 2: no object at path 'Launcher/Canvas/Nothing'"},
                      BadRun{"broken_scene", "", true, "unknown component type 'Nope'"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return std::string(info.param.label); });

TEST_F(RunnerTest, MissingContentFolderIsReported) {
    EXPECT_NE(Run("--content '" + Path("nowhere") + "'"), 0);
    EXPECT_NE(Read("stderr.txt").find("content folder not found"), std::string::npos);
}

}  // namespace
