/*
 * Runs ApplicationManager against copies of the adventure framework for episodes 1 to 4 and checks
 * which copy it turns to. Each test builds just the copies it needs, calls the manager, and then
 * reads the copies' state handlers, scene changers or options and the captured log. The preference
 * differs by task: the active episode and the pause go to the lowest episode that qualifies, while
 * the return to the main menu asks episode 4 first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ApplicationManager.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "system/framework_integration/FrameworkCopyFixture.h"

using engine::LogLevel;
using framework_test::Copy;
using E1 = adventure::Ep<1>;
using E2 = adventure::Ep<2>;
using E3 = adventure::Ep<3>;
using E4 = adventure::Ep<4>;

namespace {

// Each copy has a GameState type of its own, so a state has to be named together with its episode.
template <class E>
using State = typename adventure::FrameworkStateHandler<E>::GameState;

TEST(ApplicationManagerWithFramework, ActiveEpisodeIsTheFirstCopyWithAPlayer) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    Copy<E3> third;
    third.Build(world);
    Copy<E2> second;
    // Built without a player, so episode 2 is passed over and 3 is the answer although 2 comes
    // first.
    second.Build(world, false);
    framework_test::EnterRoom(world);
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 3);
    Copy<E2> secondWithPlayer;
    secondWithPlayer.Build(world);
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 3) << "worked out at scene loads only";
    // Passing true works the value out again, and the new player of episode 2 is found.
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(true), 2);
    engine::SceneManager::LoadScene("Launcher");
    world.Step();
    EXPECT_EQ(ApplicationManager::GetCurrentActiveEpisode(false), 0) << "the launcher wins over players";
}

TEST(ApplicationManagerWithFramework, PauseGoesToTheFirstStateHandlerAndTheLastReleaseRestores) {
    engine::testing::TestWorld world;
    Copy<E4> fourth;
    // Built before episode 2, so the result shows that the episode number decides and not the
    // order of creation.
    fourth.Build(world);
    Copy<E2> second;
    second.Build(world);
    // A state other than Normal, so that restoring the earlier state can be told from falling back
    // to Normal.
    second.state->SetGameState(State<E2>::Cutscene);
    engine::LogCapture log;
    ApplicationManager::PauseAdventureFramework(true);
    ApplicationManager::PauseAdventureFramework(true);
    EXPECT_EQ(second.state->gameState, State<E2>::Paused);
    EXPECT_EQ(fourth.state->gameState, State<E4>::Normal) << "only the first present copy";
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(second.state->gameState, State<E2>::Paused) << "still one request";
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(second.state->gameState, State<E2>::Cutscene) << "the last non-paused state";
    // Two requests and two releases log one line each way: only the first request pauses and only
    // the last release resumes.
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Pause Qv Passed"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "ApplicationManager :- Resume Qv Passed"), 1u);
}

TEST(ApplicationManagerWithFramework, ReleaseWithAPauseMenuOnRestoresNothing) {
    engine::testing::TestWorld world;
    Copy<E3> third;
    third.Build(world);
    auto* pause = third.AddMenu("Pause", true);
    ApplicationManager::PauseAdventureFramework(true);
    pause->TurnOn();
    engine::LogCapture log;
    // The count drops to 0, but the open pause menu keeps the copy paused and no resume is logged.
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(ApplicationManager::Instance().PauseRequestCount(), 0);
    EXPECT_EQ(third.state->gameState, State<E3>::Paused);
    EXPECT_FALSE(log.Contains("Resume Qv Passed"));
    pause->TurnOff();
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(third.state->gameState, State<E3>::Normal) << "a release at 0 restores";
}

TEST(ApplicationManagerWithFramework, EpisodeOneRestoreEndsAStoppedTimeScaleFirst) {
    engine::testing::TestWorld world;
    Copy<E1> first;
    first.Build(world);
    ApplicationManager::PauseAdventureFramework(true);
    EXPECT_EQ(first.state->gameState, State<E1>::Paused);
    // Stops time by hand after the pause. The release has to bring the scale back to 1 as well as
    // the state back to Normal.
    engine::Time::SetTimeScale(0.0);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_EQ(first.state->gameState, State<E1>::Normal);
}

TEST(ApplicationManagerWithFramework, EpisodeOneWithoutPlayerInteractionFallsBackToNormal) {
    engine::testing::TestWorld world;
    Copy<E1> first;
    first.Build(world);
    engine::Object::Destroy(first.interaction);
    // The destroy takes effect in this step. Clearing the cache afterwards makes the locator look
    // again, so it does not hand out the component it found earlier.
    world.Step();
    adventure::FrameworkServiceLocator<E1>::ClearCache();
    engine::LogCapture log;
    ApplicationManager::PauseAdventureFramework(true);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Exception: Tarnwick Exception - Player interaction is null!"));
    // The missing component is logged as an exception, yet the release still goes through and
    // leaves the copy in Normal.
    EXPECT_EQ(first.state->gameState, State<E1>::Normal);
}

// Which copies have a player, and which scene changer the return to the launcher must use (0: none,
// a direct load).
struct MainMenuCase {
    std::set<int> players;
    int expected;
};

class GoToMainMenuOrder : public ::testing::TestWithParam<MainMenuCase> {};

// A copy that is not built keeps a null changer, which the test below relies on to skip it.
template <class E>
void BuildIf(engine::testing::TestWorld& world, Copy<E>& copy, const std::set<int>& players) {
    if (players.contains(E::episode)) {
        copy.Build(world);
    }
}

TEST_P(GoToMainMenuOrder, ChoosesTheCopyInTheOrderFourOneTwoThree) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    // The room is entered before the call, so "Room" is the name that the changer in use notes as
    // the previous scene.
    framework_test::EnterRoom(world);
    Copy<E1> c1;
    Copy<E2> c2;
    Copy<E3> c3;
    Copy<E4> c4;
    BuildIf(world, c1, GetParam().players);
    BuildIf(world, c2, GetParam().players);
    BuildIf(world, c3, GetParam().players);
    BuildIf(world, c4, GetParam().players);
    ApplicationManager::GoToMainMenu();
    // A copy's scene change notes the scene the player came from.
    const int used = c4.changer && c4.changer->previousSceneInfo.name == "Room"   ? 4
                     : c1.changer && c1.changer->previousSceneInfo.name == "Room" ? 1
                     : c2.changer && c2.changer->previousSceneInfo.name == "Room" ? 2
                     : c3.changer && c3.changer->previousSceneInfo.name == "Room" ? 3
                                                                                  : 0;
    EXPECT_EQ(used, GetParam().expected);
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Launcher");
}

// {1, 4} puts 4 before 1, {1, 2, 3} puts 1 before 2 and 3, and {2, 3} puts 2 before 3. With no
// player at all the result is the direct load.
INSTANTIATE_TEST_SUITE_P(Copies, GoToMainMenuOrder,
                         ::testing::Values(MainMenuCase{{1, 4}, 4}, MainMenuCase{{1, 2, 3}, 1},
                                           MainMenuCase{{2, 3}, 2}, MainMenuCase{{3}, 3},
                                           MainMenuCase{{1, 2, 3, 4}, 4}, MainMenuCase{{}, 0}));

TEST(ApplicationManagerWithFramework, ReloadGathersSavesAndOptionsOfEveryCopyWithASaveSystem) {
    engine::testing::TestWorld world;
    Copy<E4> fourth;
    fourth.Build(world);
    fourth.object->AddComponent<adventure::FrameworkSaveSystem<E4>>();
    auto* options = fourth.object->AddComponent<adventure::FrameworkOptions<E4>>();
    // Emptied so that a value found after the reload can only come from loading the options again.
    options->optionsData.reset();
    Copy<E2> second;
    second.Build(world);
    // Capturing starts before the manager exists, so the line counted at the end appears twice:
    // once from its set-up and once from the reload.
    engine::LogCapture log;
    ApplicationManager::Instance().ReloadAdventureFramework();
    EXPECT_TRUE(log.Has(LogLevel::Error, "AplicationManager  :- ReloadQv() Ep4 "));
    EXPECT_TRUE(options->optionsData.has_value()) << "the options were loaded again";
    EXPECT_EQ(log.Count(LogLevel::Info, "Universal Options Loaded."), 2u);
}

}  // namespace
