/*
 * Checks that an episode's player references are loaded before its first scene, and that the
 * episode starts even when they can't be. The log is the main witness: the load request, the
 * additive scene and the episode's scene must appear in that order. The first test uses the demo
 * content as it is, while the other two change a private copy and pass it to the run. Both altered
 * runs must still exit with status 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;

// Before an episode starts, its player templates and manager assets come from its player-reference
// scene, which the launcher's reference manager opens beside the launcher and closes again.
class PlayerReferencesTest : public RunnerTest {
protected:
};

TEST_F(PlayerReferencesTest, EachNewGameAndContinueInjectsItsEpisodesReferencesBeforeItsFirstScene) {
    const std::string m = kMainMenu;
    // Goes through a new game of episode 3, a new game of episode 2 and a continue of episode 2,
    // returning to the launcher in between. The save continued from Slot0 comes from the episode 2
    // game played earlier in this same script. At 9.0 the reference scene's object must no longer
    // be active, although the episode has started.
    const std::string script =
        "5.0 expect Launcher/TnwQvPlayerReferenceManager active true\n" +  //
        std::string("5.5 button ") + m + "NewGameEp3\n" +                  //
        "9.0 expect PlayerRefEp3/PlayerReferences active false\n" +        //
        "9.0 button [Ep03] Intro/Canvas/BackToLauncher\n" +                //
        "10.0 button " + m + "NewGameEp2\n" +                              //
        "13.5 button [Ep02] Intro/Canvas/BackToLauncher\n" +               //
        "14.5 button " + m + "ContinueEp2\n" +                             //
        "15.0 button Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0\n" + "18.5 quit\n";
    ASSERT_EQ(RunWithScript(script), 0) << Read("stderr.txt") << Read("log.txt");
    // Episode 2's request and scene are listed twice on purpose: continuing must load the
    // references again and not lean on those from the new game.
    ExpectInOrder({"Error: TnwQv - LoadPlayersForEpisode 3", "Info: Scene \"PlayerRefEp3\" loaded (additive)",
                   "Info: Scene \"[Ep03] Intro\" loaded", "Error: TnwQv - LoadPlayersForEpisode 2",
                   "Info: Scene \"PlayerRefEp2\" loaded (additive)", "Info: Scene \"[Ep02] Intro\" loaded",
                   "clicked Launcher/LauncherManager/Canvas/ContinueScreen/Ep02Saves/Slot0",
                   "Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"PlayerRefEp2\" loaded (additive)",
                   "Info: Scene \"[Ep02] Intro\" loaded"});
    // This is the error that the last test provokes, so here it must not occur for either episode.
    EXPECT_EQ(Read("log.txt").find("No PR found"), std::string::npos);
}

TEST_F(PlayerReferencesTest, WithTheBuildSwitchOffNothingIsInjectedAndTheEpisodeStillStarts) {
    // The copy comes first because the replacement edits the file inside it, and the run is then
    // pointed at that copy.
    const std::string content = CopyOfDemoContent();
    ReplaceOnce("content/Resources/BuildSettings.json", "\"UseAsyncPlayerTemplates\": true",
                "\"UseAsyncPlayerTemplates\": false");
    ASSERT_EQ(RunWithScript(std::string("5.5 button ") + kMainMenu + "NewGameEp2\n" +
                                "9.0 expect [Ep02] Intro/Canvas/Title text \"Episode 2 - Intro\"\n9.1 quit\n",
                            "", content),
              0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Error: TnwQv - LoadPlayersForEpisode 2", "Info: Scene \"[Ep02] Intro\" loaded"});
    // The request for episode 2 is still logged with the switch off; what must be missing is any
    // mention of the reference scene.
    EXPECT_EQ(Read("log.txt").find("PlayerRefEp2"), std::string::npos);
}

TEST_F(PlayerReferencesTest, AReferenceSceneWithoutItsHolderIsReportedAndTheEpisodeStillStarts) {
    const std::string content = CopyOfDemoContent();
    // The scene still loads and has an object of the expected name, but nothing is attached to it.
    // Finding the object by name is therefore not enough, and the error names the scene that was
    // loaded.
    Write("content/Scenes/PlayerRefEp3.json", R"({"objects": [{"name": "PlayerReferences"}]})");
    ASSERT_EQ(RunWithScript(std::string("5.5 button ") + kMainMenu + "NewGameEp3\n9.0 quit\n", "", content),
              0)
        << Read("stderr.txt") << Read("log.txt");
    ExpectInOrder({"Error: TnwQv - LoadPlayersForEpisode 3", "Error: No PR found - scene loaded PlayerRefEp3",
                   "Info: Scene \"[Ep03] Intro\" loaded"});
}

}  // namespace
