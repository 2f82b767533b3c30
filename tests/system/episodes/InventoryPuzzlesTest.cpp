/*
 * Plays through two inventory puzzles and a few animation proxies and checks the state they leave
 * behind. The switchboard tests open the demo scene, move jacks with queued mouse or gamepad
 * input, and read the outcome from a jack's sprite and position and from the integer variable of a
 * socket. The film reel and proxy tests build small worlds by hand and record which action lists
 * ran by pushing names into a vector. Queued input reaches the components when the world steps, so
 * the tests queue, step and then check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoSceneFixture.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/SpriteRenderer.h"
#include "episodes/proxies/ep04/VTLCarWreckAnimatorProxy.h"
#include "episodes/proxies/ep04/VTLFlintTrainAnimatorController.h"
#include "episodes/proxies/ep04/VTLProjectionRoomWindowManipulator.h"
#include "episodes/puzzles/ep04/JackHotspot.h"
#include "episodes/puzzles/ep04/SocketHotspot.h"
#include "episodes/puzzles/ep04/VTLSceneItemDragAndDropMechanics.h"
#include "input/CrossPlatformInputManager.h"
#include "input/InputModeManager.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The red socket remembers its jack in variable 20 and the blue one in variable 21. The stored
// value is the jack's constant id, 101 for red and 102 for blue, and 0 stands for an empty socket.
// The three pointers are borrowed from the scene and the service locator and are looked up again
// for each test.
class SwitchboardTest : public episodes_test::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        Open("vtl_ep04_scenes", "[Ep04] Switchboard");
        // A fatal assertion inside a called function only leaves that function, so without this
        // check the lookups below would run against a scene that did not open.
        if (HasFatalFailure()) {
            return;
        }
        red = Get<JackHotspot>("Switchboard/Jacks/RedJack");
        blue = Get<JackHotspot>("Switchboard/Jacks/BlueJack");
        variables = Qv_Episode04::FrameworkServiceLocator::LocalVariables();
        ASSERT_TRUE(red && blue && variables);
    }
    // Turns world units into pixels with the origin at (960, 540) and 108 pixels to the unit, so
    // the red jack at (-3, -2) is pressed at (636, 324). The numbers have to agree with the
    // scene's camera, or the presses miss the jacks.
    static Vector2 Screen(float x, float y) { return {960.0f + x * 108.0f, 540.0f + y * 108.0f}; }
    // Both points are in world units. The press gets a step of its own so that the jack is picked
    // up before the pointer leaves it, and the button goes up only after two steps at the target,
    // when the jack has caught up with the pointer.
    void Drag(Vector2 from, Vector2 to) {
        engine::Input::QueueMousePosition(Screen(from.x, from.y));
        engine::Input::QueueMouseButton(0, true);
        world.Step();
        engine::Input::QueueMousePosition(Screen(to.x, to.y));
        world.Step(2);
        engine::Input::QueueMouseButton(0, false);
        world.Step();
    }
    const engine::SpriteRenderer* Picture(const JackHotspot* jack) const {
        return jack->GetGameObject()->GetComponent<engine::SpriteRenderer>();
    }

    JackHotspot* red = nullptr;
    JackHotspot* blue = nullptr;
    Qv_Episode04::FrameworkLocalVariables* variables = nullptr;
};

TEST_F(SwitchboardTest, AJackDraggedOntoItsSocketIsPluggedInAndRemembered) {
    engine::Input::QueueMousePosition(Screen(-3, -2));
    engine::Input::QueueMouseButton(0, true);
    world.Step();
    EXPECT_TRUE(red->IsDragged());
    EXPECT_EQ(Picture(red)->sortingOrder, 5) << "drawn above everything while dragged";
    EXPECT_FALSE(red->Hotspot()->IsOn());
    // The framework's cursor handling is suspended for the length of the drag and has to be back
    // on after the drop, which the last check of this test confirms.
    EXPECT_FALSE(Qv_Episode04::FrameworkServiceLocator::StateHandler()->IsCursorSystemOn());
    // The drop point lies 0.1 to the right of the plug at x = -1.5. That keeps following the
    // pointer (-1.4) apart from snapping to the plug (-1.5), which a drop exactly on the plug
    // could not do.
    engine::Input::QueueMousePosition(Screen(-1.4f, 1.6f));
    world.Step(2);
    EXPECT_NEAR(red->GetGameObject()->Position().x, -1.4f, 1e-4f) << "the jack follows the pointer";
    EXPECT_NEAR(red->GetGameObject()->Position().y, 1.6f, 1e-4f);
    engine::Input::QueueMouseButton(0, false);
    world.Step();
    EXPECT_FALSE(red->IsDragged());
    EXPECT_NEAR(red->GetGameObject()->Position().x, -1.5f, 1e-5f) << "moved onto the socket's plug";
    EXPECT_NEAR(red->GetGameObject()->Position().y, 1.6f, 1e-5f);
    EXPECT_EQ(Picture(red)->sprite, "JackRedIn");
    EXPECT_EQ(Picture(red)->sortingOrder, 1);
    EXPECT_EQ(variables->GetIntegerValue(20), 101) << "the socket stores the jack's constant id";
    EXPECT_TRUE(Object("Canvas/RedLine")->ActiveSelf()) << "the socket's inventory interaction ran";
    EXPECT_TRUE(Qv_Episode04::FrameworkServiceLocator::StateHandler()->IsCursorSystemOn());
}

TEST_F(SwitchboardTest, TheGamepadCarriesAJackWhileItsButtonIsHeld) {
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    ASSERT_NE(layer, nullptr);
    // A press and release of Y serves only to bring the input manager into gamepad mode. The mode
    // is asserted because the rest of the test means nothing without it.
    engine::Input::QueueJoystickButton(0, engine::JoystickButton::Y, true);
    world.Step();
    engine::Input::QueueJoystickButton(0, engine::JoystickButton::Y, false);
    world.Step();
    ASSERT_EQ(InputModeManager::Instance()->CurrentInputMode(), InputModeManager::InputMode::Gamepad);
    // The layer places its cursor at the end of a frame; the framework finds the hotspot under it in the
    // next.
    layer->SetCursorPosition(Screen(-3, -2));
    world.Step(2);
    engine::Input::QueueJoystickButton(0, engine::JoystickButton::A, true);
    world.Step();
    EXPECT_TRUE(red->IsDragged()) << "the press over the jack's own hotspot picks it up";
    EXPECT_FALSE(layer->OverrideIsInteractionEnabled()) << "gamepad hotspot clicks are off meanwhile";
    // Again two steps, because the cursor moves at the end of one frame and the hotspot under it
    // is found in the next. Letting go of A sooner could drop the jack before the socket is under
    // it.
    layer->SetCursorPosition(Screen(-1.5f, 1.5f));
    world.Step(2);
    engine::Input::QueueJoystickButton(0, engine::JoystickButton::A, false);
    world.Step();
    EXPECT_FALSE(red->IsDragged()) << "the release drops it";
    EXPECT_TRUE(layer->OverrideIsInteractionEnabled());
    EXPECT_EQ(variables->GetIntegerValue(20), 101);
}

TEST_F(SwitchboardTest, ARefusedJackGoesBackToItsStart) {
    // Blue starts at (3, -2) and is let go over the red socket. A refusal has to undo the whole
    // pick-up: place, sprite, sorting order and the jack's own hotspot, with variable 20 still at
    // 0.
    Drag({3, -2}, {-1.5f, 1.5f});
    EXPECT_EQ(blue->GetGameObject()->Position(), (Vector3{3, -2, 0}))
        << "the red socket offers nothing for blue";
    EXPECT_TRUE(variables->GetBooleanValue(JackHotspot::kReturnedVariable));
    EXPECT_EQ(Picture(blue)->sprite, "JackBlueOut");
    EXPECT_EQ(Picture(blue)->sortingOrder, 2);
    EXPECT_TRUE(blue->Hotspot()->IsOn());
    EXPECT_EQ(variables->GetIntegerValue(20), 0);

    Drag({-3, -2}, {-1.5f, 1.5f});
    ASSERT_EQ(variables->GetIntegerValue(20), 101);
    auto* socket = Get<SocketHotspot>("Switchboard/Sockets/RedSocket");
    Qv_Episode04::FrameworkHotspot* hotspot =
        socket->GetGameObject()->GetComponent<Qv_Episode04::FrameworkHotspot>();
    // Variable 20 still holds 101 from the red drag, so the socket counts as occupied when blue is
    // offered directly, without any pointer input.
    hotspot->invButtons.push_back({-1, false, 2, {}});
    EXPECT_FALSE(socket->PlugInJack(blue)) << "an occupied socket takes no second jack";
    // Variable 20 is cleared together with disabling the first button, so that occupancy can't be
    // the reason why red is now refused.
    hotspot->invButtons[0].isDisabled = true;
    variables->SetIntegerValue(20, 0);
    EXPECT_FALSE(socket->PlugInJack(red)) << "a disabled button refuses the jack";
}

TEST_F(SwitchboardTest, PlugOutReleasesTheRememberedJackAndAReloadShowsIt) {
    Drag({-3, -2}, {-1.5f, 1.5f});
    auto* socket = Get<SocketHotspot>("Switchboard/Sockets/RedSocket");
    socket->PlugOutJack();
    EXPECT_EQ(variables->GetIntegerValue(20), 0);
    EXPECT_EQ(red->GetGameObject()->Position(), (Vector3{-3, -2, 0}));
    EXPECT_EQ(Picture(red)->sprite, "JackRedOut");
    // The flag is cleared by hand because the first plug-out has set it. If the second call sent a
    // jack back although the socket is empty, the flag would be true again.
    variables->SetBooleanValue(JackHotspot::kReturnedVariable, false);
    socket->PlugOutJack();
    EXPECT_FALSE(variables->GetBooleanValue(JackHotspot::kReturnedVariable))
        << "an empty socket only writes 0";

    // Writes blue's id straight into the blue socket's variable, as if restored from a save, and
    // asks the socket to show it. Only the sprite and sorting order change; the jack is not moved
    // to the plug.
    variables->SetIntegerValue(21, 102);
    Get<SocketHotspot>("Switchboard/Sockets/BlueSocket")->UpdatePluggedJack();
    EXPECT_EQ(Picture(blue)->sprite, "JackBlueIn");
    EXPECT_EQ(Picture(blue)->sortingOrder, 1);
    EXPECT_EQ(blue->GetGameObject()->Position(), (Vector3{3, -2, 0})) << "shown plugged in where it is";
}

TEST_F(SwitchboardTest, SocketsThatRememberNothingAcceptAnyOfferedJack) {
    engine::LogCapture log;
    auto* socket = Get<SocketHotspot>("Switchboard/Sockets/BlueSocket");
    // With -1 as its variable id the socket has nowhere to store a jack, so it accepts blue and
    // variable 21 keeps its 0.
    socket->JackVariableID = -1;
    EXPECT_TRUE(socket->PlugInJack(blue));
    EXPECT_EQ(variables->GetIntegerValue(21), 0);
    socket->JackVariableID = 21;
    // The step lets the destruction take effect before the socket looks for the id. The jack is
    // then accepted with a warning, since there is no id to store.
    engine::Object::Destroy(blue->GetGameObject()->GetComponent<Qv_Episode04::FrameworkConstantID>());
    world.Step();
    EXPECT_TRUE(socket->PlugInJack(blue));
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "The plugged in jack does not have a ConstantID component."));
    EXPECT_EQ(variables->GetIntegerValue(21), 0) << "accepted, not remembered";
}

TEST(FilmReelTest, TheLooseEndSwitchesTheInventoryModeAndTheKeysEndTheCustomMode) {
    engine::testing::TestWorld world;
    episodes_test::PrepareWorld(world);
    engine::LogCapture log;
    engine::GameObject* root = world.CreateObject("Projection");
    // The root stays inactive until the canvases and action lists are assigned, so the mechanics
    // component wakes with its fields filled in.
    root->SetActive(false);
    engine::GameObject* canvasA = world.CreateObject("Unhandled", root);
    engine::GameObject* canvasB = world.CreateObject("Overlay", root);
    auto* mechanics = world.CreateObject("Mechanics", root)->AddComponent<VTLSceneItemDragAndDropMechanics>();
    mechanics->UnhandledAndWindowAreaCanvas = canvasA;
    mechanics->PauseAndInventoryOverlayCanvas = canvasB;
    std::vector<std::string> runs;
    auto asset = [&runs](const std::string& name) {
        auto list = std::make_shared<Qv_Episode04::FrameworkActionListAsset>();
        auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
        // The name is captured by value because the listener outlives this call, while the vector
        // is captured by reference so that every list reports to the same place.
        step->unityEvent.AddListener([&runs, name] { runs.push_back(name); });
        list->actions.push_back(std::move(step));
        return list;
    };
    mechanics->RemoveLooseEndFromInventoryAL = asset("remove");
    mechanics->InventoryBtnClickAL = asset("inventory");
    mechanics->LooseEndUnhandledInteractionAL = asset("unhandled");
    root->SetActive(true);
    world.Step();

    mechanics->HandleLooseEndCustomPickup();
    EXPECT_FALSE(mechanics->IsInventoryDragAndDropMode());
    EXPECT_TRUE(canvasA->ActiveSelf() && canvasB->ActiveSelf()) << "click-to-release shows both overlays";
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HandleLooseEndCustomPickup"));
    // Both inputs go down in the same frame to show their priority. Only the remove list runs, and
    // handling it ends the click-to-release mode, so the key is not acted on in the next step
    // either.
    engine::Input::QueueMouseButton(1, true);
    engine::Input::QueueKey(engine::KeyCode::I, true);
    world.Step();
    EXPECT_EQ(runs, std::vector<std::string>{"remove"}) << "the right button wins over the inventory key";
    EXPECT_TRUE(mechanics->IsInventoryDragAndDropMode());
    EXPECT_FALSE(canvasA->ActiveSelf());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HandleRightMouseClick_WhileInClickToReleaseMode"));
    world.Step();
    EXPECT_EQ(runs.size(), 1u) << "nothing more in drag-and-drop mode";

    engine::Input::QueueMouseButton(1, false);
    mechanics->SwitchToInventoryClickToReleaseMode();
    world.Step();
    EXPECT_EQ(runs, (std::vector<std::string>{"remove", "inventory"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HandleInventoryClickWhileInCustomMode"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HandleInventoryHotkey_WhileInClickToReleaseMode"));

    mechanics->HandleLooseEndMissuse();
    EXPECT_EQ(runs.back(), "unhandled");
    EXPECT_TRUE(mechanics->IsInventoryDragAndDropMode());
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "HandleLooseEndMissuse"));
}

TEST(SceneProxiesTest, AnimationEventsRunTheirListsAndTheTrainSwapsControllers) {
    engine::testing::TestWorld world;
    episodes::RegisterEpisodeTypes();
    std::vector<std::string> runs;
    // Each list holds one event action that records the list's name, so the vector shows both
    // which lists ran and in what order.
    auto list = [&](const std::string& name) {
        auto* made = world.CreateObject(name)->AddComponent<Qv_Episode04::FrameworkActionList>();
        auto step = std::make_unique<Qv_Episode04::FrameworkEventAction>();
        step->unityEvent.AddListener([&runs, name] { runs.push_back(name); });
        made->actions.push_back(std::move(step));
        return made;
    };
    auto* wreck = world.CreateWith<VTLCarWreckAnimatorProxy>("Wreck");
    wreck->TriggerSmokeVFXAL = list("smoke");
    wreck->TurnOffStreetlightAL = list("streetlight");
    wreck->TurnOffBillboardLightsAL = list("billboard");
    auto* window = world.CreateWith<VTLProjectionRoomWindowManipulator>("Window");
    window->HideWindowAL = list("window");
    // The methods are called in a different order from the one in which the lists were assigned,
    // so a method wired to the wrong list would show up in the recorded sequence.
    wreck->TurnOffBillboardLights();
    wreck->TriggerSmokeVFX();
    wreck->TurnOffStreetlight();
    window->HideWindow();
    EXPECT_EQ(runs, (std::vector<std::string>{"billboard", "smoke", "streetlight", "window"}));

    auto* train = world.CreateWith<VTLFlintTrainAnimatorController>("Train");
    auto* animator = train->GetGameObject()->AddComponent<engine::Animator>();
    train->MyAnimator = animator;
    train->Animatorcontroller1 = std::make_shared<engine::AnimatorController>();
    train->Animatorcontroller2 = std::make_shared<engine::AnimatorController>();
    train->Animatorcontroller3 = std::make_shared<engine::AnimatorController>();
    // Controllers are numbered from 1, so 2 selects the second one. The values 0 and 4 further
    // down lie just outside the range 1 to 3 and must leave that choice in place.
    train->SwitchAnimatorConroller(2);
    EXPECT_EQ(animator->runtimeAnimatorController, train->Animatorcontroller2);
    EXPECT_TRUE(animator->IsEnabled());
    train->SwitchAnimatorConroller(0);
    train->SwitchAnimatorConroller(4);
    EXPECT_EQ(animator->runtimeAnimatorController, train->Animatorcontroller2) << "0 and 4 change nothing";
}

}  // namespace
