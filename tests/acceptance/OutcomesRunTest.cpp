/*
 * Plays two episodes in one run of the real program and checks what the second one knows about the
 * first. A timed input script drives the launcher and scenes, then the log and the key store on
 * disk are read back through the fixture. The two tests mirror one another: after episode 1 the
 * flags are not dead, no cloth, sword taken, and without episode 1 they are the exact opposite. A
 * reader that returned constant values could therefore not pass both.
 */
#include <gtest/gtest.h>

#include <string>

#include "KeyStoreFile.h"
#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// Episode 1 played to its end with the sword taken, then a new game of episode 2: the story flags that
// episode 1 wrote reach episode 2's framework, and stay in the key store for later runs.
class OutcomesRunTest : public RunnerTest {};

// The sword button vanishing at 10.6 proves the pick-up registered before Finish is clicked at
// 10.8. The four expectations at 18.0 come before quit, so a wrong flag gives the run a nonzero
// status.
constexpr const char* kEpisode1WithTheSword =
    " 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
    " 9.0  button [Ep01] Intro/Canvas/ToVillage\n"
    "10.5  button [Ep01] Village/Canvas/TakeSword\n"
    "10.6  expect [Ep01] Village/Canvas/TakeSword active false\n"
    "10.8  button [Ep01] Village/Canvas/Finish\n"
    "14.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp2\n"
    "18.0  expect [Ep02] Intro/Canvas/Outcomes/Sword text \"You carry the level-6 sword.\"\n"
    "18.0  expect [Ep02] Intro/Canvas/Outcomes/Sword active true\n"
    "18.0  expect [Ep02] Intro/Canvas/Outcomes/RedCloth active false\n"
    "18.0  expect [Ep02] Intro/Canvas/Outcomes/RididuDead active false\n"
    "18.5  quit\n";

TEST_F(OutcomesRunTest, EpisodeOnesSwordAndRididuReachEpisodeTwo) {
    ASSERT_EQ(RunScript(kEpisode1WithTheSword), 0) << Read("stderr.txt") << Read("log.txt");
    // Rididu lived and the red cloth stayed behind in episode 1; the sword came along.
    ExpectInOrder({"Info: Scene \"[Ep01] Village\" loaded", "clicked [Ep01] Village/Canvas/Finish",
                   "Info: Scene \"[Ep02] Intro\" loaded", "VTLEp1DataReader: Applying data",
                   "IsRididuDead: False", "HasRedCloth: False", "HasLvl6Sword: True",
                   "Input script: expect [Ep02] Intro/Canvas/Outcomes/Sword active true holds"});
    const SaveLoadUtilityData store = vantrell::acceptance::ReadKeyStore(Read("data/prefs.json"));
    // Stops here when the key is missing, because at() throws on an absent key.
    ASSERT_TRUE(store.Ints.count("EP01_Data_HasSword"));
    EXPECT_EQ(store.Ints.at("EP01_Data_HasSword"), 1);
    EXPECT_EQ(store.Ints.at("EP01_Data_HasRedCloth"), 0);
    EXPECT_EQ(store.Ints.at("EP01_Data_IsRididuDead"), 0);
    // Tests for absence, not for zero: a stored 0 would mean that episode 2 had written its
    // outcome.
    EXPECT_FALSE(store.Ints.count("EP02_Data_DidVuvShootKing")) << "episode 2 never reached its end";
}

TEST_F(OutcomesRunTest, EpisodeTwoWithoutEpisodeOneTakesTheDefaults) {
    ASSERT_EQ(RunScript(" 6.0  button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp2\n"
                        "10.0  expect [Ep02] Intro/Canvas/Outcomes/RididuDead active true\n"
                        "10.0  expect [Ep02] Intro/Canvas/Outcomes/RedCloth active true\n"
                        "10.0  expect [Ep02] Intro/Canvas/Outcomes/Sword active false\n"
                        "10.5  quit\n"),
              0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"IsRididuDead: True", "HasRedCloth: True", "HasLvl6Sword: False"});
}

}  // namespace
