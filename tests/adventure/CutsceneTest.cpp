// A copy's cutscene holds the game in the cutscene state while a character walks to a marker, and gives
// play back when it ends, is skipped or goes with its scene; the menu step turns a named menu on and off.
#include <gtest/gtest.h>

#include <memory>

#include "CountAction.h"
#include "adventure/Episodes.h"
#include "engine/testing/TestWorld.h"

namespace {

// A copy's engine, a character at (4, 0) walking two units a second, a marker at the origin and a cutscene
// that walks the character there and then counts.
template <int N>
struct Scene {
    using E = adventure::Ep<N>;
    using State = typename adventure::FrameworkStateHandler<E>::GameState;

    using Count = adventure::testing::CountAction<E>;

    // The persistent engine is created before the locator is asked for the state handler. The
    // pointers kept here refer to objects made in the world, so a test may use them only while
    // those objects exist.
    Scene() {
        world.CreateWith<adventure::FrameworkPersistentEngine<E>>("PersistentEngine");
        state = adventure::FrameworkServiceLocator<E>::StateHandler();
        npc = world.CreateWith<adventure::FrameworkNPC<E>>("Keeper");
        // The depth of 1 differs from the marker's, so a walk that copied the marker's whole
        // position would be noticed.
        npc->GetGameObject()->SetPosition({4.0f, 0.0f, 1.0f});
        npc->walkSpeed = 2.0f;
        marker = world.CreateWith<adventure::FrameworkMarker<E>>("Gate");
        cutscene = world.CreateWith<adventure::FrameworkCutscene<E>>("Arrival");
        auto walk = std::make_unique<adventure::FrameworkCharPathFindAction<E>>();
        walk->charToMove = npc;
        walk->marker = marker;
        // Waiting makes the list stop at this step until the walk is over; without it the counter
        // would run while the character is still on the way.
        walk->willWait = true;
        cutscene->actions.push_back(std::move(walk));
        // The counting step writes through this address, so the scene must stay where it was built
        // and not be copied or moved.
        cutscene->actions.push_back(std::make_unique<Count>(&ends));
        world.Step();
    }
    float X() const { return npc->GetGameObject()->Position().x; }

    engine::testing::TestWorld world;
    adventure::FrameworkStateHandler<E>* state = nullptr;
    adventure::FrameworkNPC<E>* npc = nullptr;
    adventure::FrameworkMarker<E>* marker = nullptr;
    adventure::FrameworkCutscene<E>* cutscene = nullptr;
    int ends = 0;
};

template <int N>
void ExpectTheWalkHoldsTheCutscene() {
    Scene<N> scene;
    using State = typename Scene<N>::State;
    scene.cutscene->Interact();
    EXPECT_EQ(scene.state->gameState, State::Cutscene);
    // The distance is 4 units at 2 units a second, so the whole walk takes 2 seconds and one
    // second leaves x at 4 - 2 = 2.
    scene.world.RunFor(1.0);
    EXPECT_NEAR(scene.X(), 2.0f, 0.05f) << "halfway, in a straight line";
    EXPECT_EQ(scene.ends, 0) << "the list waits for the walk";
    EXPECT_EQ(scene.state->gameState, State::Cutscene);
    // This makes 2.3 seconds in all, 0.3 more than the walk needs, which leaves time for the
    // counting step to run and the cutscene to end.
    scene.world.RunFor(1.3);
    // The comparison is exact: the walk has to finish on the marker's x and y, not just close to
    // them.
    EXPECT_EQ(scene.npc->GetGameObject()->Position(), (engine::Vector3{0.0f, 0.0f, 1.0f}))
        << "at the marker, keeping its own depth";
    EXPECT_FALSE(scene.npc->isMoving);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_EQ(scene.state->gameState, State::Normal);
}

TEST(CutsceneTest, TheWalkToTheMarkerHoldsTheCutsceneWhichHoldsPlay) {
    ExpectTheWalkHoldsTheCutscene<1>();
    ExpectTheWalkHoldsTheCutscene<3>();
}

TEST(CutsceneTest, ASkippedCutscenePutsTheCharacterAtTheMarkerAndGivesPlayBack) {
    Scene<2> scene;
    scene.cutscene->Interact();
    scene.world.RunFor(0.5);
    // Half a second in, the character is near x = 3. The skip finishes the walk and runs the rest
    // of the list inside the call, so the checks below need no further frame.
    scene.cutscene->Skip();
    EXPECT_EQ(scene.X(), 0.0f);
    EXPECT_EQ(scene.ends, 1);
    EXPECT_EQ(scene.state->gameState, Scene<2>::State::Normal);
    scene.world.RunFor(0.5);
    EXPECT_EQ(scene.X(), 0.0f) << "the walk ended with the skip";
}

TEST(CutsceneTest, APauseDuringTheCutsceneReturnsToPlayOnceItHasEnded) {
    // Episode 3's state handler restores without looking up the other services, which this world lacks.
    Scene<3> scene;
    using State = Scene<3>::State;
    scene.cutscene->Interact();
    scene.state->SetGameState(State::Paused);
    // The 2.5 seconds outlast the 2-second walk, so the cutscene ends while the state is Paused
    // and must leave that state in place.
    scene.world.RunFor(2.5);
    EXPECT_EQ(scene.ends, 1) << "game time ran on in this world";
    EXPECT_EQ(scene.state->gameState, State::Paused);
    // The cutscene was the state before the pause, but it is over by now, so restoring has to give
    // Normal and not Cutscene.
    scene.state->RestoreLastNonPausedState();
    EXPECT_EQ(scene.state->gameState, State::Normal);
}

TEST(CutsceneTest, ACutsceneThatGoesWithItsObjectGivesPlayBack) {
    Scene<3> scene;
    scene.cutscene->Interact();
    engine::Object::Destroy(scene.cutscene->GetGameObject());
    // The state is checked after a frame has passed. From here on the cutscene pointer must not be
    // used.
    scene.world.Step();
    EXPECT_EQ(scene.state->gameState, Scene<3>::State::Normal);
    // Unlike a skip, destruction drops the remaining steps: the counter stays at 0.
    EXPECT_EQ(scene.ends, 0);
}

TEST(MenuStateActionTest, TurnsTheNamedMenuOnAndOffAndIgnoresAnUnknownName) {
    using E = adventure::Ep<2>;
    engine::testing::TestWorld world;
    world.CreateWith<adventure::FrameworkPersistentEngine<E>>("PersistentEngine");
    auto* menus = adventure::FrameworkServiceLocator<E>::PlayerMenus();
    auto menu = std::make_unique<adventure::FrameworkMenu<E>>();
    menu->title = "InGame01";
    // The plain pointer is taken before the move, because the list then owns the menu and the
    // local owner is empty.
    adventure::FrameworkMenu<E>* hud = menu.get();
    menus->menus.push_back(std::move(menu));
    adventure::FrameworkMenuStateAction<E> action;
    action.menuToChange = "InGame01";
    // The change type is left at its default here, which turns the menu on.
    EXPECT_EQ(action.Run(), 0.0f);
    EXPECT_TRUE(hud->IsEnabled());
    action.changeType = adventure::FrameworkMenuStateAction<E>::ChangeType::TurnOffMenu;
    action.Run();
    EXPECT_FALSE(hud->IsEnabled());
    action.menuToChange = "Nowhere";
    // Asking to turn on is the telling case: the menu is off, so an unknown name that fell back to
    // it would show.
    action.changeType = adventure::FrameworkMenuStateAction<E>::ChangeType::TurnOnMenu;
    action.Run();
    EXPECT_FALSE(hud->IsEnabled());
}

}  // namespace
