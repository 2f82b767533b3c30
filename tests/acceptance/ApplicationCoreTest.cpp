#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;

// The application manager as the running game shows it: the active episode on every scene load, the
// pause requests it counts, and the save flushes on focus loss and quit that the platform asks for.
class ApplicationCoreTest : public RunnerTest {
protected:
};

struct FocusCase {
    const char* platform;
    bool flushesOnFocusLoss;
};

class FocusLoss : public ApplicationCoreTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusLoss, PausesTheEpisodeAndFlushesTheSavesOffTheDesktop) {
    const std::string script = std::string("5.5 button ") + kMainMenu + "NewGameEp2\n" +  //
                               "9.0 focus false\n" +                                      //
                               "9.5 focus true\n" +                                       //
                               "10.0 quit\n";
    ASSERT_EQ(RunWithScript(script, std::string("--platform ") + GetParam().platform), 0)
        << Read("stderr.txt");
    ExpectInOrder({"Error: TNW - ApplicationManager - OnAfterChangeScene Launcher",
                   "Error: TNW - ApplicationManager - OnAfterChangeScene [Ep02] Intro",
                   "t=9.017 f=541 Error: ApplicationManager :- Pause Qv Passed",
                   GetParam().flushesOnFocusLoss
                       ? "t=9.017 f=541 Info: SaveLoadUtility: ForceSave"
                       : "t=9.517 f=571 Error: ApplicationManager :- Resume Qv Passed",
                   // The engine's quit flushes on every platform.
                   "t=10.017 f=601 Info: SaveLoadUtility: ForceSave", "clean exit"});
    if (!GetParam().flushesOnFocusLoss) {
        EXPECT_EQ(Read("log.txt").find("t=9.017 f=541 Info: SaveLoadUtility: ForceSave"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, FocusLoss,
                         ::testing::Values(FocusCase{"Android", true}, FocusCase{"Xbox", true},
                                           FocusCase{"Windows", false}, FocusCase{"OSX", false}),
                         [](const auto& info) { return std::string(info.param.platform); });

TEST_F(ApplicationCoreTest, TheFrameworkStaysPausedUntilTheLastOfTwoPauseRequestsIsReleased) {
    // The key store cannot be written (its file is a folder): the settings' first save opens the message
    // box, which asks for a pause; losing focus asks again; only closing the box releases the last one.
    std::filesystem::create_directories(Path("data/prefs.json"));
    const std::string script = std::string("6.0 button ") + kMainMenu + "Settings\n" +  //
                               "7.0 focus false\n" +                                    //
                               "7.5 focus true\n" +                                     //
                               "8.0 button KeptAcrossLoads/MessageDisplay/Box/Yes\n" +  //
                               "8.5 quit\n";
    // The quit's save fails too, so the run ends with the status of a lost save.
    ASSERT_EQ(RunWithScript(script, "--platform Windows"), 6) << Read("stderr.txt");
    ExpectInOrder({"Error: MessageSystem :- Show Message UknownSaveError",
                   "t=6.017 f=361 Error: ApplicationManager :- Pause Qv Passed",
                   "t=8.000 f=480 Error: ApplicationManager :- Resume Qv Passed",
                   "but the save at the quit failed"});
    EXPECT_EQ(CountInLog("ApplicationManager :- Pause Qv Passed"), 1u);
    EXPECT_EQ(CountInLog("ApplicationManager :- Resume Qv Passed"), 1u);
}

}  // namespace
