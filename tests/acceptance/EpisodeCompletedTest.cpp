#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// The end of episode 1 marks it completed in the key store; the mark waits in memory for the next write,
// which the quit makes at the latest.
TEST_F(RunnerTest, FinishingEpisodeOneMarksItCompletedInTheKeyStore) {
    Write("script.txt",
          " 6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
          " 9.0 button [Ep01] Intro/Canvas/ToVillage\n"
          "12.0 button [Ep01] Village/Canvas/Finish\n"
          "15.0 expect Launcher/LauncherManager/Canvas/MainMenu active true\n"
          "15.5 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 0)
        << Read("stderr.txt") << Read("log.txt");
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    const auto completed = store.Ints.find("Episode01Completed");
    ASSERT_NE(completed, store.Ints.end());
    EXPECT_EQ(completed->second, 1);
    EXPECT_EQ(store.Ints.count("Episode02Completed"), 0u);
}

}  // namespace
