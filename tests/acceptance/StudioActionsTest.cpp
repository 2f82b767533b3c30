// The studio's framework actions in the demo: each episode's demo scene runs its action list through the
// episode's own framework copy to the end, and a skip midway leaves the same end state.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

using vantrell::acceptance::RunnerTest;

// One episode's demo scene: how the script reaches it from a new game, what shows that its list ran to the
// end, and what the skipped run clicks after the skip (episode 2's list waits for the player's choice).
struct DemoScene {
    int episode;
    std::string scene;
    // Script lines at the end of a full run and at the end of a run skipped at 9.5 s.
    std::string fullEnd;
    std::string skippedEnd;
    // Log texts that both runs must show.
    std::vector<std::string> logged;
};

inline void PrintTo(const DemoScene& c, std::ostream* out) {
    *out << c.scene;
}

std::string Intro(int episode) {
    return "[Ep0" + std::to_string(episode) + "] Intro";
}

class DemoSceneTest : public RunnerTest, public ::testing::WithParamInterface<DemoScene> {
protected:
    // A new game of the episode, then the intro's button to the demo scene at 9 s; the scene opens at once.
    int Play(const std::string& tail) {
        const DemoScene& demo = GetParam();
        const std::string ep = std::to_string(demo.episode);
        Write("script.txt", " 6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp" + ep + "\n" +
                                " 9.0 button " + Intro(demo.episode) + "/Canvas/" + demo.scene + "\n" + tail);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }
    void ExpectLogged() const {
        const std::string log = Read("log.txt");
        for (const std::string& text : GetParam().logged) {
            EXPECT_NE(log.find(text), std::string::npos) << "missing: " << text << "\n" << log;
        }
    }
};

TEST_P(DemoSceneTest, TheListRunsToTheEndThroughTheCopysRunner) {
    ASSERT_EQ(Play(GetParam().fullEnd), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectLogged();
    EXPECT_EQ(Read("log.txt").find("Input script: clicked [Ep0" + std::to_string(GetParam().episode) + "] " +
                                   GetParam().scene + "/Canvas/Skip"),
              std::string::npos);
}

TEST_P(DemoSceneTest, ASkipMidwayLeavesTheSameEndState) {
    ASSERT_EQ(Play(GetParam().skippedEnd), 0) << Read("stderr.txt") << Read("log.txt");
    ExpectLogged();
}

const std::string kWorkshop = "[Ep01] Workshop/Canvas/";
const std::string kBoathouse = "[Ep02] Boathouse/Canvas/";
const std::string kObservatory = "[Ep03] Observatory/Canvas/";
const std::string kGreenhouse = "[Ep04] Greenhouse/Canvas/";

INSTANTIATE_TEST_SUITE_P(
    Episodes, DemoSceneTest,
    ::testing::Values(
        // Vuv's random line holds the list for its three-second voice clip; the end hides "Busy" and shows
        // "Done".
        DemoScene{1,
                  "Workshop",
                  "14.0 expect " + kWorkshop + "Done active true\n14.0 expect " + kWorkshop +
                      "Busy active false\n14.5 quit\n",
                  " 9.5 expect " + kWorkshop + "Busy active true\n 9.5 expect " + kWorkshop +
                      "Done active false\n 9.5 button " + kWorkshop + "Skip\n 9.6 expect " + kWorkshop +
                      "Done active true\n 9.6 expect " + kWorkshop + "Busy active false\n10.0 quit\n",
                  {"Info: Play Action List", "Info: Start Speech", "In ActionCustomSave SaveAutoSave",
                   "Error: Unlocking Achievement \"Lamps\""}},
        // The wrapper waits for the skipper's line; the extended conversation waits for the choice, then the
        // list changes to the harbour.
        DemoScene{
            2,
            "Boathouse",
            "13.0 expect " + kBoathouse + "Title active true\n14.5 button " + kBoathouse +
                "CastOff\n15.0 expect [Ep02] Harbour/[Ep02] Harbour Root/Title active true\n15.5 quit\n",
            " 9.5 button " + kBoathouse + "Skip\n 9.6 expect " + kBoathouse + "Title active true\n" +
                " 9.7 button " + kBoathouse +
                "CastOff\n10.0 expect [Ep02] Harbour/[Ep02] Harbour Root/Title active true\n10.5 quit\n",
            {"Error: Unlocking Achievement \"Captain\"", "Info: Scene \"[Ep02] Harbour\" loaded"}},
        // The arrow sound, the stargazing line under the wrapper (a local guard), the achievement, the tower.
        DemoScene{3,
                  "Observatory",
                  "13.0 expect " + kObservatory +
                      "Title active true\n14.5 expect [Ep03] Tower/[Ep03] Tower Root/Title "
                      "active true\n15.0 quit\n",
                  " 9.5 button " + kObservatory +
                      "Skip\n 9.6 expect [Ep03] Tower/[Ep03] Tower Root/Title active "
                      "true\n10.0 quit\n",
                  {"Info: Achievement unlocked: PlaceYourBets", "Info: Scene \"[Ep03] Tower\" loaded"}},
        // The sprinklers run while the gardener's line (an asset with a parameter) plays under the wrapper.
        DemoScene{4,
                  "Greenhouse",
                  "14.0 expect " + kGreenhouse + "Done active true\n14.0 expect " + kGreenhouse +
                      "Sprinklers active false\n14.5 quit\n",
                  " 9.5 expect " + kGreenhouse + "Sprinklers active true\n 9.5 button " + kGreenhouse +
                      "Skip\n 9.6 expect " + kGreenhouse + "Done active true\n 9.6 expect " + kGreenhouse +
                      "Sprinklers active false\n10.0 quit\n",
                  {"Info: Achievement unlocked: Newsclippings"}}),
    [](const ::testing::TestParamInfo<DemoScene>& info) { return info.param.scene; });

class Episode1WorkshopTest : public RunnerTest {};

// The workshop's list writes the autosave midway: the skipped run writes the very same file.
TEST_F(Episode1WorkshopTest, TheSkippedRunWritesTheSameAutosave) {
    const std::string start =
        " 6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
        " 9.0 button [Ep01] Intro/Canvas/Workshop\n";
    Write("full.txt", start + "14.0 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("full.txt") + "'"), 0);
    const std::string full = Read("data/Vantrell_0.save");
    std::filesystem::remove_all(Path("data"));
    Write("skipped.txt", start + " 9.5 button [Ep01] Workshop/Canvas/Skip\n10.0 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("skipped.txt") + "'"), 0);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(Read("data/Vantrell_0.save"), full);
}

// Dadiz and Vuv stand in one band of the sorting map, so their sprites tie: Vuv, whose root point is the
// lower one, is drawn in front. Vuv speaks the hint line of the list, whose voice clip holds the list for
// three seconds.
TEST_F(Episode1WorkshopTest, TheTiedCharactersSortByTheirRootsAndVuvsHintHoldsTheList) {
    Write("script.txt",
          " 6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp1\n"
          " 9.0 button [Ep01] Intro/Canvas/Workshop\n"
          " 9.5 screen\n"
          "11.5 expect [Ep01] Workshop/Canvas/Busy active true\n"
          "14.0 expect [Ep01] Workshop/Canvas/Done active true\n"
          "14.5 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 0)
        << Read("stderr.txt") << Read("log.txt");
    const std::string log = Read("log.txt");
    const auto orderOf = [&log](const std::string& sprite) {
        const std::size_t line = log.find("| sprite [Ep01] Workshop/" + sprite);
        const std::size_t order = log.find(" order ", line);
        return line == std::string::npos || order == std::string::npos || order > log.find('\n', line)
                   ? -1
                   : std::stoi(log.substr(order + 7));
    };
    const int dadiz = orderOf("Dadiz/Sprite \"dadiz\"");
    ASSERT_GE(dadiz, 0) << log;
    EXPECT_EQ(orderOf("Vuv/Sprite \"vuv\""), dadiz + 1) << log;
    EXPECT_LT(log.find("| sprite [Ep01] Workshop/Dadiz/Sprite"),
              log.find("| sprite [Ep01] Workshop/Vuv/Sprite"))
        << "Vuv is drawn after Dadiz, in front";
}

class Episode3TowerTest : public RunnerTest {};

// In the tower a wrong sequence starts the dial over and only the whole right one solves it; a further
// entry changes nothing. The lamp button shows the glow image.
TEST_F(Episode3TowerTest, TheDialJudgesWholeSequencesAndTheLampShowsItsImage) {
    const std::string tower = "[Ep03] Tower/Canvas/";
    Write("script.txt",
          " 6.0 button Launcher/LauncherManager/Canvas/MainMenu/NewGameEp3\n"
          " 9.0 button [Ep03] Intro/Canvas/Observatory\n"
          " 9.5 button [Ep03] Observatory/Canvas/Skip\n"
          "10.0 button " +
              tower + "West\n10.1 button " + tower + "East\n10.2 button " + tower + "South\n10.5 button " +
              tower + "North\n10.6 button " + tower + "East\n10.7 button " + tower + "South\n10.8 button " +
              tower + "North\n11.0 button " + tower + "LampOn\n11.1 screen\n11.5 quit\n");
    ASSERT_EQ(Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'"), 0)
        << Read("stderr.txt");
    const std::string log = Read("log.txt");
    const std::size_t solved = log.find("Achievement unlocked: TheMechanist");
    ASSERT_NE(solved, std::string::npos) << log;
    EXPECT_GT(solved, log.find("clicked [Ep03] Tower/Canvas/North"))
        << "solved by the second sequence, not the first";
    EXPECT_EQ(log.find("Achievement unlocked: TheMechanist", solved + 1), std::string::npos)
        << "an entry after the solution runs nothing";
    EXPECT_NE(log.find("image [Ep03] Tower/Canvas/Glow", solved), std::string::npos);
}

}  // namespace
