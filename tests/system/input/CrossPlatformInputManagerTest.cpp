/*
 * Runs the input layer end to end against a test world: device events are queued, the world is
 * stepped, and the results are read from the input mode, the virtual cursor, the mouse mode stack
 * or an episode's framework copy. Setup order matters: scenes are written and the copy is built
 * before the room is entered, and the layer is asked for after that. Queued input shows its effect
 * after a step, so a raw queue call is followed by one before anything is expected. Some state is
 * static, such as the action timer and the click event, so tests set or release it themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "InputTestWorld.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "inputmap/UIInputModule.h"
#include "inputmap/VirtualCursor.h"
#include "save/UserProfileData.h"
#include "save/XboxProfileHandler.h"
#include "system/framework_integration/FrameworkCopyFixture.h"

using engine::JoystickButton;
using engine::LogLevel;
using input_test::InputWorld;
using Mode = InputModeManager::InputMode;
using MouseMode = CrossPlatformInputManager::MouseMode;
using E1 = adventure::Ep<1>;
using E2 = adventure::Ep<2>;

namespace {

// Records announcements rather than the current mode, so a mode announced twice without a change
// would show up as an extra entry.
struct ModeJournal {
    std::vector<Mode> modes;
    void OnMode(Mode mode) { modes.push_back(mode); }
};

// Asks the framework's queries in every update, as a copy's own per-frame code would.
class FrameworkPoll : public engine::Component {
public:
    // Runs inside the frame, so it sees what a copy would be told in its own update, before the
    // layer's late pass. It may be left empty.
    std::function<void()> poll;

protected:
    void Update() override {
        if (poll) {
            poll();
        }
    }
};

// The result is dereferenced unchecked, so the layer must already have its cursor among its
// children.
inputmap::VirtualCursor& Cursor(CrossPlatformInputManager& layer) {
    return *layer.GetGameObject()->GetComponentInChildren<inputmap::VirtualCursor>(true);
}

// Episode 2's copy in "Room", with the layer made and the gamepad used last.
struct GamepadRoom {
    // The gamepad is used last, so that the switch to gamepad mode happens with the copy and the
    // layer both in place.
    GamepadRoom() {
        input.WriteScenes();
        copy.Build(input.world);
        input.Enter("Room");
        layer = &input.Layer();
        input.UseGamepad();
    }
    // Sets the hotspot both as the one under the pointer and as the active one. The pairs are an
    // icon id and whether that icon is disabled.
    adventure::FrameworkHotspot<E2>* Hover(std::initializer_list<std::pair<int, bool>> buttons) {
        auto* hotspot = copy.AddHotspot(input.world, "Hotspot", buttons);
        copy.interaction->SetMouseOverHotspot(hotspot);
        copy.interaction->SetActiveHotspot(hotspot);
        return hotspot;
    }

    // Declared before the copy, so the world outlives it: members are destroyed in reverse order.
    InputWorld input;
    framework_test::Copy<E2> copy;
    CrossPlatformInputManager* layer = nullptr;
};

TEST(InputModeManager, TheLayerIsMadeOnceFromTheTemplateAndKeptAcrossLoads) {
    InputWorld input;
    input.WriteScenes();
    input.Enter("Room");
    // Made before the layer, so there is an event system to replace. The layer destroys it, so the
    // pointer must not be dereferenced from then on.
    auto* sceneEvents = input.world.CreateWith<engine::EventSystem>("SceneEvents");
    engine::LogCapture log;
    CrossPlatformInputManager& layer = input.Layer();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Overrideing the present EventSystem"));
    EXPECT_EQ(engine::EventSystem::Current(), layer.GetComponent<engine::EventSystem>());
    (void)sceneEvents;
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::EventSystem>().size(), 1u)
        << "the scene's was destroyed";
    EXPECT_FALSE(engine::Screen::CursorVisible());
    EXPECT_EQ(input.Modes().GetGameObject(), layer.GetGameObject());
    EXPECT_EQ(input.Modes().CurrentInputMode(), Mode::Cursor);
    const auto* module = layer.GetComponent<inputmap::UIInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->MouseInputSources(), (std::vector<inputmap::VirtualCursor*>{&Cursor(layer)}));
    input.Enter("Launcher");
    // The same address after a load, together with a count of one, shows that the layer survived
    // and no second one was made.
    EXPECT_EQ(CrossPlatformInputManager::Instance(), &layer);
    EXPECT_EQ(engine::Object::FindObjectsOfType<CrossPlatformInputManager>().size(), 1u);
}

// Uses a bare test world without the input setup, so there is no template to make the layer from.
// Asking for an instance then gives null and an error in the log, and the failed attempts leave no
// instance behind.
TEST(InputModeManager, MissingTemplateGivesNoLayerAndSaysSo) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    EXPECT_EQ(CrossPlatformInputManager::Instance(), nullptr);
    EXPECT_EQ(InputModeManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "An instance of CrossPlatformInputManager is needed in the scene, but there is none!"));
    EXPECT_FALSE(CrossPlatformInputManager::HasInstance());
}

// The journal gets five entries from this sequence: gamepad, space key, gamepad, mouse, gamepad.
// Keyboard and mouse both count as Cursor, and further use of the same kind adds nothing.
TEST(InputModeManager, ModeFollowsTheTypeOfTheLastActiveController) {
    InputWorld input;
    input.Layer();
    ModeJournal journal;
    input.Modes().SubscribeToInputModeChange(
        InputModeManager::Listener::Bind<&ModeJournal::OnMode>(&journal));
    input.UseGamepad();
    EXPECT_EQ(input.Modes().CurrentInputMode(), Mode::Gamepad);
    ASSERT_NE(input.Modes().LastUsedController(), nullptr);
    EXPECT_EQ(input.Modes().LastUsedController()->type, inputmap::ControllerType::Joystick);
    input.Press(JoystickButton::A);
    input.Stick(0.9f, 0.0f);
    input.world.Step(3);
    EXPECT_EQ(journal.modes, (std::vector<Mode>{Mode::Gamepad})) << "more gamepad use raises nothing";

    engine::Input::QueueKey(engine::KeyCode::Space, true);
    input.world.Step();
    EXPECT_EQ(input.Modes().CurrentInputMode(), Mode::Cursor);
    EXPECT_EQ(input.Modes().LastUsedController()->type, inputmap::ControllerType::Keyboard);
    input.UseGamepad();
    input.UseMouse(400.0f, 300.0f);
    EXPECT_EQ(input.Modes().LastUsedController()->type, inputmap::ControllerType::Mouse);
    input.UseGamepad();
    // Unplugging clears the last controller without choosing a new mode, so code that reads
    // LastUsedController must be ready for null even in Gamepad mode.
    engine::Input::QueueJoystickConnection(0, {}, false);
    input.world.Step();
    EXPECT_EQ(input.Modes().CurrentInputMode(), Mode::Gamepad) << "a controller going away changes nothing";
    EXPECT_EQ(input.Modes().LastUsedController(), nullptr);
    EXPECT_EQ(journal.modes,
              (std::vector<Mode>{Mode::Gamepad, Mode::Cursor, Mode::Gamepad, Mode::Cursor, Mode::Gamepad}));
    // The journal is destroyed before the input world, so its listener has to be gone by then.
    input.Modes().UnsubscribeFromInputModeChange(
        InputModeManager::Listener::Bind<&ModeJournal::OnMode>(&journal));
}

// The gamepad's B also arrives as the Escape key. Taken for keyboard use, it would switch the mode
// to Cursor in the middle of gamepad play.
TEST(InputModeManager, AndroidBackPressOfTheGamepadStaysGamepadUse) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    input.Press(JoystickButton::B);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << "the platform's back key";
    EXPECT_EQ(input.Modes().CurrentInputMode(), Mode::Gamepad);
}

// Movement is the change in touch position times the screen size: 0.2 to 0.3 across is 0.1 * 1920
// = 192 to the right, and 0.5 to 0.25 is 0.25 * 1080 = 270 down in y.
TEST(InputModeManager, TouchPadSwipesMoveTheVirtualCursor) {
    InputWorld input;
    CrossPlatformInputManager& layer = input.Layer();
    engine::JoystickDevice pad;
    pad.hasTouchPad = true;
    engine::Input::QueueJoystickConnection(0, pad, true);
    input.world.Step();
    input.UseGamepad();
    const engine::Vector2 start = Cursor(layer).ScreenPosition();
    engine::Input::QueueJoystickTouch(0, engine::Vector2{0.2f, 0.5f});
    input.world.Step();
    EXPECT_EQ(Cursor(layer).ScreenPosition(), start) << "the first frame of a touch moves nothing";
    engine::Input::QueueJoystickTouch(0, engine::Vector2{0.3f, 0.25f});
    input.world.Step();
    EXPECT_NEAR(Cursor(layer).ScreenPosition().x, start.x + 192.0f, 0.01f)
        << "a whole swipe is a screen width";
    EXPECT_NEAR(Cursor(layer).ScreenPosition().y, start.y - 270.0f, 0.01f);
    // Lifts the finger. Without this the next touch would count as a swipe from 0.3 to 0.9 and
    // throw the cursor 0.6 * 1920 = 1152 to the right.
    engine::Input::QueueJoystickTouch(0, std::nullopt);
    input.world.Step();
    engine::Input::QueueJoystickTouch(0, engine::Vector2{0.9f, 0.9f});
    input.world.Step();
    EXPECT_NEAR(Cursor(layer).ScreenPosition().x, start.x + 192.0f, 0.01f)
        << "a new touch starts without a jump";
}

// Thirty steps make half a second in the three scenes alike, so the timer runs everywhere. The
// cursor position set beforehand tells them apart: it is applied in the room and left waiting in
// the splash and launcher scenes.
TEST(CrossPlatformInputManager, SplashAndLauncherOnlyCountTime) {
    for (const char* scene : {"[Ep04] TarnwickSplashScreenVideo", "Launcher", "Room"}) {
        SCOPED_TRACE(scene);
        InputWorld input;
        input.WriteScenes();
        input.Enter(scene);
        CrossPlatformInputManager& layer = input.Layer();
        input.UseGamepad();
        layer.SetCursorPosition({100.0f, 100.0f});
        // Zeroed after the gamepad use, so the frames that took are not counted in the half
        // second.
        CrossPlatformInputManager::TimeSinceLastAction = 0.0f;
        input.world.Step(30);
        EXPECT_NEAR(CrossPlatformInputManager::TimeSinceLastAction, 0.5f, 1e-3f);
        const bool applied = Cursor(layer).ScreenPosition() == engine::Vector2{100.0f, 100.0f};
        EXPECT_EQ(applied, std::string(scene) == "Room");
        // With time stopped, another thirty steps must leave the timer where it was.
        engine::Time::SetTimeScale(0.0);
        input.world.Step(30);
        EXPECT_NEAR(CrossPlatformInputManager::TimeSinceLastAction, 0.5f, 1e-3f) << "scaled time";
    }
}

// In episode 2's numbering the cases treat 2 and 3 as look icons. A takes the first enabled icon
// that is not one, or the last icon if there is no other; X takes the first look icon, or clicks
// nothing. So 2, 0 with A gives 0, and 0, 3, 2 with X gives 3.
TEST(CrossPlatformInputManager, GamepadPressClicksTheIconThePressMeans) {
    struct Case {
        std::initializer_list<std::pair<int, bool>> buttons;
        JoystickButton press;
        // The icon id expected to be clicked, or -1 when the press must click nothing.
        int clicked;
    };
    const Case cases[] = {
        {{{2, false}, {0, false}}, JoystickButton::A, 0},
        {{{3, false}, {2, false}}, JoystickButton::A, 2},             // every id is a look id: the last one
        {{{4, true}, {3, false}, {5, false}}, JoystickButton::A, 5},  // a disabled icon is not offered
        {{{0, false}, {4, false}}, JoystickButton::X, -1},
        {{{0, false}, {3, false}, {2, false}}, JoystickButton::X, 3},
    };
    for (const Case& c : cases) {
        // A new room for each case, so that an open double-click window from the case before
        // cannot change how the press is handled.
        GamepadRoom room;
        auto* hotspot = room.Hover(c.buttons);
        std::vector<std::pair<int, int>> raised;
        std::vector<int> used;
        const auto listener = adventure::FrameworkEventManager<E2>::OnHotspotInteract().AddListener(
            [&](adventure::FrameworkHotspot<E2>& h, const adventure::FrameworkButton& b) {
                if (&h == hotspot) {
                    used.push_back(b.iconID);
                }
            });
        struct Clicks {
            std::vector<std::pair<int, int>>* raised;
            void On(int episode, int id) { raised->emplace_back(episode, id); }
        } clicks{&raised};
        const auto onClick = Brindlemark::SafeEventListener<int, int>::Bind<&Clicks::On>(&clicks);
        // The event is static and the listener refers to locals of this pass of the loop, so it is
        // removed right after the press.
        CrossPlatformInputManager::OnClickButton.AddListener(onClick);
        // Starts well above zero so both outcomes can be told apart: without a click the timer
        // grows past 5, with one it falls to at most about a frame, 1/60 = 0.017.
        CrossPlatformInputManager::TimeSinceLastAction = 5.0f;
        engine::LogCapture log;
        room.input.Press(c.press);
        adventure::FrameworkEventManager<E2>::OnHotspotInteract().RemoveListener(listener);
        CrossPlatformInputManager::OnClickButton.RemoveListener(onClick);
        if (c.clicked < 0) {
            EXPECT_TRUE(used.empty());
            EXPECT_TRUE(raised.empty());
            EXPECT_GT(CrossPlatformInputManager::TimeSinceLastAction, 5.0f)
                << "only a click resets the timer";
            continue;
        }
        EXPECT_EQ(used, (std::vector<int>{c.clicked}));
        // The event carries the episode's number first, so a listener can tell which copy the icon
        // id belongs to.
        EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{2, c.clicked}}));
        EXPECT_LT(CrossPlatformInputManager::TimeSinceLastAction, 0.02f);
        EXPECT_TRUE(room.copy.input->CanDoubleClick()) << "the click reset the copy's double click";
    }
}

// Icon 5 is what X clicks here, while episode 2's cases have A click it as an ordinary icon. Look
// ids therefore have to be chosen per episode.
TEST(CrossPlatformInputManager, ClickLogsTheOfferedIdsAndEpisodeOneHasItsOwnLookIcons) {
    InputWorld input;
    input.WriteScenes();
    framework_test::Copy<E1> copy;
    copy.Build(input.world);
    input.Enter("Room");
    input.Layer();
    input.UseGamepad();
    auto* hotspot = copy.AddHotspot(input.world, "Lamp", {{0, false}, {5, false}});
    copy.interaction->SetActiveHotspot(hotspot);
    // Matches neither icon, so the check below cannot pass unless the hook was called.
    int clicked = -2;
    adventure::FrameworkSeams<E1>::Get().hotspotClicked =
        [&](adventure::FrameworkHotspot<E1>&, const adventure::FrameworkButton& b) { clicked = b.iconID; };
    engine::LogCapture log;
    input.Press(JoystickButton::X);
    // The hook captures locals by reference, so it is taken out before they go.
    adventure::FrameworkSeams<E1>::Reset();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "ClickButton Hotspot IDs = 0,5,"));
    EXPECT_EQ(clicked, 5);
}

// A first press is handled by the layer's late pass and hidden from the copy, but it opens the
// double-click window. A second press inside that window is shown to the copy as a mouse press,
// and the late pass leaves it alone so that it does not count twice.
TEST(CrossPlatformInputManager, PressInsideTheDoubleClickWindowGoesToTheFrameworkAsAMousePress) {
    GamepadRoom room;
    room.Hover({{0, false}});
    auto* poll = room.input.world.CreateWith<FrameworkPoll>("Poll");
    std::vector<bool> downs;
    poll->poll = [&] { downs.push_back(room.copy.input->InputGetMouseButtonDown(0)); };
    room.input.Press(JoystickButton::A);
    EXPECT_EQ(downs.back(), false) << "a single press is the late pass's";
    EXPECT_TRUE(room.copy.input->CanDoubleClick());
    int used = 0;
    // Added after the first press, so the click that one makes is not counted.
    const auto listener = adventure::FrameworkEventManager<E2>::OnHotspotInteract().AddListener(
        [&](adventure::FrameworkHotspot<E2>&, const adventure::FrameworkButton&) { ++used; });
    // Lets a frame see the release, so the next press is a new one.
    room.input.world.Step();
    room.input.Press(JoystickButton::A);
    adventure::FrameworkEventManager<E2>::OnHotspotInteract().RemoveListener(listener);
    EXPECT_EQ(downs.back(), true) << "the second press of a double click reaches the framework";
    EXPECT_EQ(used, 0) << "and is not clicked by the late pass";
}

// Mouse and gamepad are pressed in the same frame. The mode stays Gamepad, but no icon is clicked
// and the cursor position set before is held back until the next frame instead of being lost.
TEST(CrossPlatformInputManager, RealMousePressWinsOverTheGamepadAndKeepsTheCursorPending) {
    GamepadRoom room;
    room.Hover({{0, false}});
    auto* poll = room.input.world.CreateWith<FrameworkPoll>("Poll");
    poll->poll = [&] { room.copy.input->InputGetMouseButtonDown(0); };
    room.layer->SetCursorPosition({50.0f, 60.0f});
    int used = 0;
    const auto listener = adventure::FrameworkEventManager<E2>::OnHotspotInteract().AddListener(
        [&](adventure::FrameworkHotspot<E2>&, const adventure::FrameworkButton&) { ++used; });
    engine::Input::QueueMouseButton(0, true);
    room.input.Press(JoystickButton::A);
    EXPECT_EQ(room.input.Modes().CurrentInputMode(), Mode::Gamepad);
    EXPECT_EQ(used, 0);
    EXPECT_FALSE(Cursor(*room.layer).ScreenPosition() == (engine::Vector2{50.0f, 60.0f}));
    engine::Input::QueueMouseButton(0, false);
    room.input.world.Step();
    EXPECT_EQ(Cursor(*room.layer).ScreenPosition(), (engine::Vector2{50.0f, 60.0f}))
        << "applied a frame later";
    EXPECT_EQ(room.copy.input->GetMousePosition(), (engine::Vector2{50.0f, 60.0f}));
    adventure::FrameworkEventManager<E2>::OnHotspotInteract().RemoveListener(listener);
}

// A position set in Cursor mode is kept but not applied, since the real mouse decides there. The
// switch to Gamepad mode applies it, to the virtual cursor and to the copy's own mouse position
// alike.
TEST(CrossPlatformInputManager, CursorPositionSetInCursorModeWaitsForGamepadMode) {
    InputWorld input;
    input.WriteScenes();
    framework_test::Copy<E2> copy;
    copy.Build(input.world);
    input.Enter("Room");
    CrossPlatformInputManager& layer = input.Layer();
    input.UseMouse(300.0f, 200.0f);
    layer.SetCursorPosition({700.0f, 100.0f});
    input.world.Step(5);
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{300.0f, 200.0f}))
        << "the cursor follows the mouse; the position set waits";
    // Gives the copy an active hotspot and an open menu, so there is something for the switch to
    // close.
    copy.interaction->SetActiveHotspot(copy.AddHotspot(input.world, "Door", {{0, false}}));
    copy.interactionMenu->TurnOn();
    // Queued directly and followed by a single step, so what is checked next is the state right
    // after the frame of the switch.
    engine::Input::QueueJoystickButton(0, JoystickButton::Y, true);
    input.world.Step();
    EXPECT_EQ(copy.interaction->GetActiveHotspot(), nullptr) << "switching to gamepad closes the menus";
    EXPECT_FALSE(copy.interactionMenu->IsEnabled());
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{700.0f, 100.0f}));
    EXPECT_EQ(copy.input->GetMousePosition(), (engine::Vector2{700.0f, 100.0f}));
}

// With no position waiting, the gamepad takes over where the mouse left the cursor, so the pointer
// does not jump.
TEST(CrossPlatformInputManager, SwitchToGamepadStartsTheCursorAtTheMouse) {
    InputWorld input;
    input.WriteScenes();
    framework_test::Copy<E2> copy;
    copy.Build(input.world);
    input.Enter("Room");
    CrossPlatformInputManager& layer = input.Layer();
    // Gamepad use comes first so that the later switches go both ways, from Gamepad to Cursor and
    // back.
    input.UseGamepad();
    input.UseMouse(300.0f, 200.0f);
    input.UseGamepad();
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{300.0f, 200.0f}));
    EXPECT_EQ(copy.input->GetMousePosition(), (engine::Vector2{300.0f, 200.0f}));
    EXPECT_EQ(layer.SimulatedMousePosition(), (engine::Vector2{300.0f, 200.0f}));
    input.Stick(1.0f, 0.0f);
    input.world.Step(30);
    // A full push for 30 steps, half a second, moves the cursor 600, or 1200 a second. That is 20
    // a frame, so the tolerance of 25 allows for about one frame more or less.
    EXPECT_NEAR(Cursor(layer).ScreenPosition().x, 300.0f + 600.0f, 25.0f) << "the stick moves it";
    EXPECT_EQ(copy.input->GetMousePosition(), Cursor(layer).ScreenPosition());
}

// The copy must follow a moving mouse, but a mouse at rest still reports a position. If that
// position were applied in each frame, it would pull the cursor back from where the stick had
// taken it.
TEST(CrossPlatformInputManager, TheFrameworkPointsWhereTheMouseMovesAndARestingMouseLeavesTheStickAlone) {
    InputWorld input;
    input.WriteScenes();
    framework_test::Copy<E2> copy;
    copy.Build(input.world);
    input.Enter("Room");
    CrossPlatformInputManager& layer = input.Layer();
    input.UseMouse(300.0f, 200.0f);
    input.world.Step();
    EXPECT_EQ(copy.input->InputMousePosition(), (engine::Vector2{300.0f, 200.0f}));
    input.MoveMouse(420.0f, 260.0f);
    input.world.Step(2);
    EXPECT_EQ(copy.input->InputMousePosition(), (engine::Vector2{420.0f, 260.0f}));
    EXPECT_EQ(layer.SimulatedMousePosition(), (engine::Vector2{420.0f, 260.0f}));
    input.UseGamepad();
    const engine::Vector2 start = Cursor(layer).ScreenPosition();
    input.Stick(1.0f, 0.0f);
    input.world.Step(30);
    // Centres the stick and lets a frame pass before the position is sampled, so left-over stick
    // movement cannot be mistaken for the mouse pulling.
    input.Stick(0.0f, 0.0f);
    input.world.Step();
    const engine::Vector2 moved = Cursor(layer).ScreenPosition();
    EXPECT_GT(moved.x, start.x + 500.0f) << "the stick moves the cursor on";
    input.world.Step(5);
    EXPECT_EQ(Cursor(layer).ScreenPosition(), moved) << "a mouse that rests leaves the cursor alone";
}

// The press that picks an item up is still held when the drag begins, so its release must not drop
// the item. The button is reported as held through that release and the next press, and goes up
// with the second release.
TEST(CrossPlatformInputManager, GamepadDragHoldsTheButtonUntilTheSecondRelease) {
    GamepadRoom room;
    room.copy.inventory->Add(7);
    // The drag needs a selected item in the copy; without one it is ended as stale.
    room.copy.inventory->SelectItemByID(7);
    room.input.Hold(JoystickButton::A, true);
    room.input.world.Step();
    room.layer->SetDrag(true);
    room.input.world.Step();
    EXPECT_TRUE(room.copy.input->InputGetMouseButton(0));
    EXPECT_EQ(room.copy.input->GetDragState(), adventure::FrameworkPlayerInput<E2>::DragState::Inventory);
    room.input.Hold(JoystickButton::A, false);
    // Several steps, so the button is seen to stay held and not just to go up a frame late.
    room.input.world.Step(3);
    EXPECT_TRUE(room.copy.input->InputGetMouseButton(0)) << "the release of the pick-up press is swallowed";
    room.input.Hold(JoystickButton::A, true);
    room.input.world.Step(2);
    EXPECT_TRUE(room.copy.input->InputGetMouseButton(0));
    room.input.Hold(JoystickButton::A, false);
    room.input.world.Step(2);
    EXPECT_FALSE(room.copy.input->InputGetMouseButton(0)) << "the second release drops the item";
    EXPECT_EQ(room.copy.input->GetDragState(), adventure::FrameworkPlayerInput<E2>::DragState::None);
}

// In Gamepad mode a menu turns the pointer off. A drag flag with no selected item behind it must
// not keep it on, so it is dropped, with a line in the log, and the menu's rule applies again.
TEST(CrossPlatformInputManager, StaleDragEndsWhenTheFrameworkHasNoSelectedItem) {
    GamepadRoom room;
    room.layer->PushMouseMode(MouseMode::Menu);
    engine::LogCapture log;
    room.layer->SetDrag(true);
    EXPECT_FALSE(room.layer->IsCursorActive());
    EXPECT_TRUE(log.Has(LogLevel::Error, "_isDrag = false"));
    EXPECT_FALSE(room.layer->GetComponent<inputmap::UIInputModule>()->AllowMouseInput());
}

// The scene picks the mode, Menu in the launcher and Gameplay in the room, as long as the stack is
// empty. The pointer is off just for Menu together with Gamepad; the other combinations tried here
// keep it on.
TEST(CrossPlatformInputManager, MouseModeFollowsTheSceneUnlessAMenuHoldsIt) {
    InputWorld input;
    input.WriteScenes();
    input.Enter("Launcher");
    CrossPlatformInputManager& layer = input.Layer();
    const auto* module = layer.GetComponent<inputmap::UIInputModule>();
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Menu);
    input.Enter("Room");
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Gameplay);
    input.UseGamepad();
    EXPECT_TRUE(layer.IsCursorActive()) << "Gameplay keeps the pointer in Gamepad mode";
    layer.PushMouseMode(MouseMode::Menu);
    EXPECT_FALSE(layer.IsCursorActive());
    EXPECT_FALSE(module->AllowMouseInput());
    EXPECT_FALSE(module->AllowTouchInput());
    // Leaving and coming back would set Gameplay again by the scene's rule, which makes this the
    // moment at which the stack entry has to win.
    input.Enter("Launcher");
    input.Enter("Room");
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Menu) << "a menu's entry on the stack keeps Menu";
    layer.PopMouseMode();
    layer.PopMouseMode();
    EXPECT_EQ(layer.CurrentMouseMode(), MouseMode::Gameplay) << "popping an empty stack changes nothing";
    EXPECT_TRUE(module->AllowMouseInput());
    input.UseMouse();
    layer.PushMouseMode(MouseMode::Menu);
    EXPECT_TRUE(layer.IsCursorActive()) << "Cursor mode keeps the pointer";
}

// The layer attaches to a copy's input when the layer is made and again after scene changes. The
// counts of 1 matter because a delegate added twice would be called twice per query.
TEST(CrossPlatformInputManager, DelegatesFeedTheCopyPresentAfterEachSceneChange) {
    InputWorld input;
    input.WriteScenes();
    input.Enter("Room");
    // Created before the layer is asked for, so the layer finds it while it is being made.
    auto* second = input.world.CreateWith<Qv_Episode02::FrameworkPlayerInput>("Input2");
    CrossPlatformInputManager& layer = input.Layer();
    EXPECT_EQ(second->InputMousePositionDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetButtonDownDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetMouseButtonDownDelegate.Count(), 1u);
    EXPECT_EQ(second->InputGetMouseButtonDelegate.Count(), 1u);
    EXPECT_TRUE(second->InputGetButtonUpDelegate.IsEmpty()) << "the other delegates are never set";
    EXPECT_TRUE(second->InputGetButtonDelegate.IsEmpty());
    EXPECT_TRUE(second->InputGetAxisDelegate.IsEmpty());
    EXPECT_EQ(second->InputMousePosition(), Cursor(layer).ScreenPosition());
    input.UseGamepad();
    // Presses a button bound to a named action, and then asks for a second action as well to show
    // that names are told apart.
    engine::Input::QueueJoystickButton(0, JoystickButton::Back, true);
    input.world.Step();
    EXPECT_TRUE(second->InputGetButtonDown("OpenControllerRebindApplet")) << "named buttons are actions";
    EXPECT_FALSE(second->InputGetButtonDown("CursorInteract"));

    auto* kept = input.world.CreateWith<Qv_Episode03::FrameworkPlayerInput>("Input3");
    // This component lives through the loads, so each scene change meets a copy that already has
    // the delegates, where a plain add would raise the count to 2 and then 3.
    engine::Object::KeepAcrossLoads(kept);
    input.Enter("Launcher");
    EXPECT_EQ(kept->InputMousePositionDelegate.Count(), 1u);
    input.Enter("Room");
    EXPECT_EQ(kept->InputMousePositionDelegate.Count(), 1u) << "moved, not added again";
    EXPECT_EQ(layer.SimulatedMousePosition(), Cursor(layer).ScreenPosition());
}

// One position can be kept. Caching again with false leaves the first in place, so (10, 20) stays
// although the cursor has moved to (30, 40). Restoring with false applies it and keeps it;
// restoring with true applies it and uses it up, so the last restore leaves the cursor at (5, 5).
TEST(CrossPlatformInputManager, CursorKeepAndRestore) {
    InputWorld input;
    CrossPlatformInputManager& layer = input.Layer();
    engine::LogCapture log;
    layer.TnwRestoreMousePos(true);
    // Caching and restoring report at Error level, so a count of zero shows that the restore did
    // nothing.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0u) << "nothing kept, nothing restored";
    layer.TnwSetPlayerCursorPosition({10.0f, 20.0f});
    layer.TnwCacheMousePos(false);
    layer.TnwSetPlayerCursorPosition({30.0f, 40.0f});
    layer.TnwCacheMousePos(false);
    EXPECT_EQ(log.Count(LogLevel::Error, "Cursor cache to (10.00, 20.00)"), 1u) << "kept once unless forced";
    layer.TnwRestoreMousePos(false);
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{10.0f, 20.0f}));
    layer.TnwSetPlayerCursorPosition({5.0f, 5.0f});
    layer.TnwRestoreMousePos(true);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cursor was on (5.00, 5.00) restore consumed (10.00, 20.00)"));
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{10.0f, 20.0f}));
    layer.TnwSetPlayerCursorPosition({5.0f, 5.0f});
    layer.TnwRestoreMousePos(true);
    EXPECT_EQ(Cursor(layer).ScreenPosition(), (engine::Vector2{5.0f, 5.0f})) << "consumed";
}

// The callback has run by the time the call returns, as no step is made before the check. It must
// also come when there is no gamepad to refresh, or a caller waiting for it would not get on.
TEST(CrossPlatformInputManager, RefreshingAProfilesGamepadsAlwaysReportsBack) {
    InputWorld input;
    CrossPlatformInputManager& layer = input.Layer();
    int done = 0;
    layer.RefreshActiveGamepadsForProfile(UserProfileData(0, "User 1", std::nullopt), [&] { ++done; });
    EXPECT_EQ(done, 1) << "also with no controller at all";

    input.UseGamepad();
    XboxProfileHandler handler;
    engine::LogCapture log;
    // Goes through the profile handler this time, with a gamepad in use; the log line is the sign
    // that its callback was reached.
    handler.SyncUserData(std::make_shared<UserProfileData>(0, "User 1", std::nullopt));
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "XboneProfileHandler VIA CrossPlatformInputManager -- refresh active gamepads for "
                        "profile is done, 1"));
}

// A gamepad press reaches scripts as mouse button 0, down in one frame and up in the next, so the
// last two records must read (true, false) and (false, true). With a menu holding the mouse mode
// the pointer is off and the same press gives neither.
TEST(CrossPlatformInputManager, SceneScriptsSeeGamepadPressesAsButtonZero) {
    GamepadRoom room;
    std::vector<std::pair<bool, bool>> seen;
    auto* poll = room.input.world.CreateWith<FrameworkPoll>("Poll");
    poll->poll = [&] {
        seen.emplace_back(room.layer->GetMouseButtonDown(0), room.layer->GetMouseButtonUp(0));
    };
    room.input.Press(JoystickButton::A);
    room.input.world.Step();
    // Guards the index below, which would wrap round with fewer than two records.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], (std::pair<bool, bool>{true, false}));
    EXPECT_EQ(seen.back(), (std::pair<bool, bool>{false, true}));
    room.layer->PushMouseMode(MouseMode::Menu);
    room.input.Press(JoystickButton::A);
    EXPECT_EQ(seen.back(), (std::pair<bool, bool>{false, false})) << "not while the pointer is off";
}

}  // namespace
