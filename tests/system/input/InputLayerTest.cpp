/*
 * Checks the input layer on a bare test world: input mode events, the idle timer, the stack of
 * navigable menus, the repair of links between UI controls, and the delegates that the layer sets
 * on an episode's player input. The layer and its mode manager share one object that survives
 * scene loads, while the current menu and the stack are static state that follows activation.
 * Effects of activation are checked at once; queued input and navigation rebuilds are checked
 * after stepping the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "adventure/Episode02.h"
#include "adventure/Episode03.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Selectable.h"
#include "input/CrossPlatformInputManager.h"
#include "input/InputModeManager.h"
#include "input/NavigableMenuInputManager.h"
#include "input/RuntimeNavRebakeUtilities.h"

using engine::LogLevel;
using Mode = InputModeManager::InputMode;

namespace {

// Bound to a listener by address, so it must outlive its subscription.
struct ModeJournal {
    std::vector<Mode> modes;
    void OnMode(Mode mode) { modes.push_back(mode); }
};

TEST(InputModeManager, LivesOnTheInputLayerAndRaisesOnlyOnChange) {
    engine::testing::TestWorld world;
    InputModeManager* modes = InputModeManager::Instance();
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->GetGameObject(), CrossPlatformInputManager::Instance().GetGameObject());
    EXPECT_EQ(InputModeManager::Instance(), modes);
    EXPECT_EQ(modes->CurrentInputMode(), Mode::Cursor);

    ModeJournal journal;
    engine::LogCapture log;
    const auto listener = InputModeManager::Listener::Bind<&ModeJournal::OnMode>(&journal);
    // The second subscription must be refused, or the journal would hold Gamepad twice. Of the
    // four mode changes below only the first one to Gamepad is recorded: Cursor is already the
    // mode at the start, the second Gamepad repeats the mode, and the last change comes after
    // unsubscribing.
    modes->SubscribeToInputModeChange(listener);
    modes->SubscribeToInputModeChange(listener);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Prevented adding duplicate listener."));
    modes->ChangeInputMode(Mode::Cursor);
    modes->ChangeInputMode(Mode::Gamepad);
    modes->ChangeInputMode(Mode::Gamepad);
    modes->UnsubscribeFromInputModeChange(listener);
    modes->UnsubscribeFromInputModeChange(listener);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Prevented removing non-existent listener."));
    modes->ChangeInputMode(Mode::Cursor);
    EXPECT_EQ(journal.modes, (std::vector<Mode>{Mode::Gamepad}));
}

TEST(CrossPlatformInputManager, IdleTimerCountsScaledTimeOnTheKeptLayer) {
    engine::testing::TestWorld world;
    // The scenes hold no objects, so neither load can bring in a second layer.
    ASSERT_TRUE(world.WriteScenes({{"A", R"({"objects": []})"}, {"B", R"({"objects": []})"}}));
    engine::SceneManager::LoadScene("A");
    world.Step();
    CrossPlatformInputManager& layer = CrossPlatformInputManager::Instance();
    engine::SceneManager::LoadScene("B");
    world.Step();
    EXPECT_EQ(&CrossPlatformInputManager::Instance(), &layer) << "kept across the load";
    EXPECT_EQ(engine::Object::FindObjectsOfType<CrossPlatformInputManager>().size(), 1u);
    // The timer is static and may have counted the frames above, so it starts again from zero
    // here. Sixty steps then add 1.0 second, 1/60 each; with a time scale of 0 sixty more add
    // nothing.
    CrossPlatformInputManager::TimeSinceLastAction = 0.0f;
    world.Step(60);
    EXPECT_NEAR(CrossPlatformInputManager::TimeSinceLastAction, 1.0f, 1e-3f);
    engine::Time::SetTimeScale(0.0);
    world.Step(60);
    EXPECT_NEAR(CrossPlatformInputManager::TimeSinceLastAction, 1.0f, 1e-3f);
}

TEST(NavigableMenuInputManager, CoveredMenuBecomesCurrentAgain) {
    engine::testing::TestWorld world;
    auto* main = world.CreateWith<NavigableMenuInputManager>("Main");
    EXPECT_EQ(NavigableMenuInputManager::GetCurrentManager(), main);
    auto* settings = world.CreateWith<NavigableMenuInputManager>("Settings");
    auto* popup = world.CreateWith<NavigableMenuInputManager>("Popup");
    EXPECT_EQ(NavigableMenuInputManager::GetCurrentManager(), popup);
    // The current manager is kept apart from the stack, which holds the suspended ones with the
    // oldest first.
    EXPECT_EQ(NavigableMenuInputManager::GetManagerStack(),
              (std::vector<NavigableMenuInputManager*>{main, settings}));
    settings->GetGameObject()->SetActive(false);
    EXPECT_EQ(NavigableMenuInputManager::GetCurrentManager(), popup);
    // Hiding the popup takes Settings off the stack, finds it inactive and goes on to Main, which
    // leaves the stack empty.
    popup->GetGameObject()->SetActive(false);
    EXPECT_EQ(NavigableMenuInputManager::GetCurrentManager(), main) << "the last still-active manager";
    EXPECT_TRUE(NavigableMenuInputManager::GetManagerStack().empty());
    main->GetGameObject()->SetActive(false);
    EXPECT_EQ(NavigableMenuInputManager::GetCurrentManager(), nullptr);
}

class NavigationRepair : public ::testing::Test {
protected:
    // Explicit mode makes navigation follow the links set by the test. The call order matters,
    // because Chain links the controls in the order they were added.
    engine::Selectable* Add(const char* name, engine::GameObject* parent = nullptr) {
        auto* s = world.CreateWith<engine::Selectable>(name, parent);
        s->navigation.mode = engine::Navigation::Mode::Explicit;
        column.push_back(s);
        return s;
    }
    // Links the column top to bottom.
    void Chain() {
        // Written as i + 1 < size() so that an empty column runs no pass; size() - 1 would wrap
        // around to a huge value.
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            column[i]->navigation.selectOnDown = column[i + 1];
            column[i + 1]->navigation.selectOnUp = column[i];
        }
    }
    engine::testing::TestWorld world;
    std::vector<engine::Selectable*> column;
};

TEST_F(NavigationRepair, SkipsSwitchedOffControlsAndLinksBack) {
    engine::Selectable* a = Add("A");
    engine::Selectable* b = Add("B");
    engine::Selectable* c = Add("C");
    engine::Selectable* d = Add("D");
    engine::Selectable* e = Add("E");
    Chain();
    b->GetGameObject()->SetActive(false);
    c->interactable = false;
    // B is left out as a hidden control, but C is listed, so the repair must check interactable
    // itself. From A the links run through B and C to D, the first usable one.
    const std::vector<engine::Selectable*> active{a, c, d, e};
    RuntimeNavRebakeUtilities::RecheckNavigation(active);
    EXPECT_EQ(a->navigation.selectOnDown.Get(), d);
    EXPECT_EQ(d->navigation.selectOnUp.Get(), a);
    EXPECT_EQ(d->navigation.selectOnDown.Get(), e);
    EXPECT_EQ(e->navigation.selectOnUp.Get(), d);
    EXPECT_EQ(a->navigation.selectOnUp.Get(), nullptr);
}

TEST_F(NavigationRepair, NeverLinksAControlToItself) {
    engine::Selectable* a = Add("A");
    engine::Selectable* b = Add("B");
    a->navigation.selectOnDown = b;
    b->navigation.selectOnDown = a;
    // Stepping over B leads straight back to A, so the link is emptied instead.
    b->GetGameObject()->SetActive(false);
    const std::vector<engine::Selectable*> active{a};
    RuntimeNavRebakeUtilities::RecheckNavigation(active);
    EXPECT_EQ(a->navigation.selectOnDown.Get(), nullptr);
    EXPECT_EQ(a->navigation.selectOnUp.Get(), nullptr);
}

TEST_F(NavigationRepair, RebuildRunsOneFrameLaterOverTheMenusControls) {
    auto* menu = world.CreateWith<NavigableMenuInputManager>("Menu");
    engine::Selectable* a = Add("A", menu->GetGameObject());
    engine::Selectable* b = Add("B", menu->GetGameObject());
    engine::Selectable* c = Add("C", menu->GetGameObject());
    Chain();
    b->GetGameObject()->SetActive(false);
    // Asks twice in one frame. The controls are not passed in: they are found under the menu's
    // object.
    menu->StartRebakeAfterFrame();
    menu->StartRebakeAfterFrame();
    EXPECT_EQ(a->navigation.selectOnDown.Get(), b) << "not before the next frame";
    world.Step(2);
    EXPECT_EQ(a->navigation.selectOnDown.Get(), c);
    EXPECT_EQ(c->navigation.selectOnUp.Get(), a);
}

}  // namespace

namespace {

TEST(CrossPlatformInputManager, FeedsThePlayerInputOfTheCopyPresentAfterEachActiveSceneChange) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"A", R"({"objects": []})"}, {"B", R"({"objects": []})"}}));
    engine::SceneManager::LoadScene("A");
    world.Step();
    auto* second = world.CreateWith<Qv_Episode02::FrameworkPlayerInput>("Input2");
    CrossPlatformInputManager& layer = CrossPlatformInputManager::Instance();
    // The player input exists before Instance() is called here, and its handlers are in place
    // without a frame in between. A count of 1 also shows that none was added twice.
    EXPECT_EQ(second->InputMousePositionDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetButtonDownDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetMouseButtonDownDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetMouseButtonDelegate.Count(), 1u);
    EXPECT_TRUE(second->InputGetButtonUpDelegate.IsEmpty()) << "the other delegates are never set";
    EXPECT_TRUE(second->InputGetAxisDelegate.IsEmpty());

    engine::Input::QueueMousePosition({320.0f, 200.0f});
    world.Step();
    EXPECT_EQ(second->InputMousePosition(), (engine::Vector2{320.0f, 200.0f}));
    EXPECT_EQ(layer.SimulatedMousePosition(), (engine::Vector2{320.0f, 200.0f}));

    auto* kept = world.CreateWith<Qv_Episode03::FrameworkPlayerInput>("Input3");
    // Only this player input survives loading B, so it is the one the layer finds after the scene
    // change; second goes with scene A.
    engine::Object::KeepAcrossLoads(kept);
    engine::SceneManager::LoadScene("B");
    world.Step();
    EXPECT_EQ(kept->InputMousePositionDelegate.Count(), 1u);
    layer.GetGameObject()->SetActive(false);
    EXPECT_TRUE(kept->InputMousePositionDelegate.IsEmpty()) << "removed on deactivation";
}

}  // namespace
