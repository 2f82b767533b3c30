/*
 * Tests the layer that turns raw keys, mouse and gamepad input into named actions, and the cursor
 * and interface module built on it. Tests queue device input, step the world so the manager reads
 * it, then ask the player for buttons and axes by action name. The fixture builds one manager with
 * one player and four control maps, and records each change of the active controller. Queued input
 * has no effect until a step, and held controls stay held until a release is queued.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "inputmap/ElementIds.h"
#include "inputmap/InputManager.h"
#include "inputmap/UIInputModule.h"
#include "inputmap/VirtualCursor.h"

using engine::JoystickAxis;
using engine::JoystickButton;
using inputmap::ControllerType;

namespace {

// Gives only names; the manager resolves them to identifiers when it is configured. The
// contribution is the sign of a button on an axis, so the left arrow uses -1.
inputmap::ActionElementMap Bind(const char* action, const char* element, int contribution = 1) {
    inputmap::ActionElementMap map;
    map.actionName = action;
    map.element = element;
    map.axisContribution = contribution;
    return map;
}

// A manager with a small action map: "Use" on Return, the left mouse button and A; "Move" on the
// arrows and the left stick; "Aim" on the right stick only, in a map that starts disabled.
class InputMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = world.CreateObject("Input");
        // Kept inactive while it is filled in, so the manager does not start with empty actions
        // and players.
        object->SetActive(false);
        manager = object->AddComponent<inputmap::InputManager>();
        // The -1 ids are replaced during configuration; "Use", the first in the list, ends up with
        // id 0.
        manager->actions = {{-1, "Use"}, {-1, "Move"}, {-1, "Aim"}};
        inputmap::Player player;
        player.name = "Player";
        player.maps = {
            {"Keys",
             ControllerType::Keyboard,
             true,
             {Bind("Use", "Return"), Bind("Move", "RightArrow"), Bind("Move", "LeftArrow", -1)}},
            {"Mouse", ControllerType::Mouse, true, {Bind("Use", "LeftButton")}},
            {"Pad", ControllerType::Joystick, true, {Bind("Use", "A"), Bind("Move", "LeftStickX")}},
            {"Aiming", ControllerType::Joystick, false, {Bind("Aim", "RightStickX"), Bind("Use", "B")}},
        };
        // The list takes a copy, so later changes must go through the Player() helper, not this
        // local variable.
        manager->players = {player};
        object->SetActive(true);
        manager->LastActiveControllerChanged().AddListener([this](inputmap::Controller* c) {
            // A null controller is recorded as Custom, a type that no test here expects, so it
            // would show up in the comparison.
            changes.push_back(c != nullptr ? c->type : ControllerType::Custom);
        });
        world.Step();
    }
    inputmap::Player& Player() { return *manager->GetPlayer(0); }

    engine::testing::TestWorld world;
    inputmap::InputManager* manager = nullptr;
    std::vector<ControllerType> changes;
};

TEST_F(InputMappingTest, ActionsGoDownHoldAndGoUpFromAnyBoundControl) {
    EXPECT_EQ(inputmap::InputManager::Current(), manager);
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    world.Step();
    EXPECT_TRUE(Player().GetButtonDown("Use"));
    EXPECT_TRUE(Player().GetButton("Use"));
    engine::Input::QueueJoystickButton(0, JoystickButton::A, true);
    world.Step();
    // A press counts as down only when the action goes from unheld to held, whichever control does
    // it.
    EXPECT_FALSE(Player().GetButtonDown("Use")) << "already held by the key";
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    world.Step();
    EXPECT_TRUE(Player().GetButton("Use")) << "the gamepad still holds it";
    engine::Input::QueueJoystickButton(0, JoystickButton::A, false);
    world.Step();
    // The action goes up only when its last held control is released, and for a single frame.
    EXPECT_TRUE(Player().GetButtonUp("Use"));
    world.Step();
    EXPECT_FALSE(Player().GetButtonUp("Use"));
    // An unknown action reads as not pressed.
    EXPECT_FALSE(Player().GetButton("Nothing"));
}

TEST_F(InputMappingTest, AxesSumTheirControlsWithinTheDeadZoneAndDisabledMapsBindNothing) {
    engine::Input::QueueJoystickAxis(0, JoystickAxis::LeftStickX, 0.1f);
    engine::Input::QueueJoystickAxis(0, JoystickAxis::RightStickX, 0.9f);
    world.Step();
    EXPECT_EQ(Player().GetAxis("Move"), 0.0f) << "inside the dead zone";
    EXPECT_EQ(Player().GetAxis("Aim"), 0.0f) << "its map is disabled";
    engine::Input::QueueJoystickAxis(0, JoystickAxis::LeftStickX, -0.6f);
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    world.Step();
    // The stick's -0.6 and the arrow's +1 add up to 0.4.
    EXPECT_NEAR(Player().GetAxis("Move"), 0.4f, 1e-6f);
    engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    world.Step();
    // -0.6 - 1 = -1.6, held at -1.
    EXPECT_EQ(Player().GetAxis("Move"), -1.0f) << "clamped";
    // Index 3 is the "Aiming" map; the stick is still at 0.9 from before, so enabling the map is
    // enough for the next step to read it.
    Player().maps[3].enabled = true;
    world.Step();
    EXPECT_NEAR(Player().GetAxis("Aim"), 0.9f, 1e-6f);
}

TEST_F(InputMappingTest, LastActiveControllerIsToldOnlyWhenItChanges) {
    // The press, the release and the stick that follows all come from one gamepad, so together
    // they add a single entry.
    engine::Input::QueueJoystickButton(0, JoystickButton::X, true);
    world.Step();
    engine::Input::QueueJoystickButton(0, JoystickButton::X, false);
    engine::Input::QueueJoystickAxis(0, JoystickAxis::LeftStickY, 1.0f);
    world.Step(3);
    // Moving the mouse is enough to make it the active controller.
    engine::Input::QueueMousePosition({5.0f, 5.0f});
    world.Step();
    engine::Input::QueueKey(engine::KeyCode::A, true);
    world.Step();
    // Mouse and gamepad act in the same frame, yet only the gamepad is reported, so one frame
    // gives one change at most here.
    engine::Input::QueueMouseButton(1, true);
    engine::Input::QueueJoystickButton(0, JoystickButton::Y, true);
    world.Step();
    EXPECT_EQ(changes, (std::vector<ControllerType>{ControllerType::Joystick, ControllerType::Mouse,
                                                    ControllerType::Keyboard, ControllerType::Joystick}));
    ASSERT_EQ(manager->Joysticks().size(), 1u);
    EXPECT_EQ(Player().Joysticks(), manager->Joysticks()) << "joysticks go to the first player";
    EXPECT_EQ(Player().GetLastActiveController(), manager->Joysticks()[0]);
    engine::Input::QueueJoystickConnection(0, {}, false);
    world.Step();
    EXPECT_TRUE(manager->Joysticks().empty());
    // The active controller is cleared, so no pointer to the removed gamepad is handed out.
    EXPECT_EQ(Player().GetLastActiveController(), nullptr);
    EXPECT_EQ(changes.size(), 4u) << "a controller going away is not told";
}

TEST_F(InputMappingTest, ElementMapsAndIdsOfTheControls) {
    engine::JoystickDevice pad;
    pad.hardwareTypeGuid = "5b1d7c42-0e6a-4c3f-9a8e-2f61d0b7c9a4";
    // Connects a described device on slot 0, so the controller can be checked for the type it
    // reports.
    engine::Input::QueueJoystickConnection(0, pad, true);
    world.Step();
    inputmap::Controller* joystick = manager->Joysticks().at(0);
    EXPECT_EQ(joystick->hardwareTypeGuid, pad.hardwareTypeGuid);
    const inputmap::InputAction* use = manager->GetAction("Use");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->id, 0);
    // The last argument skips disabled maps: "Aim" is bound only in one, so it is found below with
    // false and not with true.
    const auto* map = Player().GetFirstElementMapWithAction(*joystick, use->id, true);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->elementIdentifierId, inputmap::ElementIds::Of(JoystickButton::A));
    const inputmap::InputAction* aim = manager->GetAction("Aim");
    EXPECT_EQ(Player().GetFirstElementMapWithAction(*joystick, aim->id, true), nullptr);
    EXPECT_NE(Player().GetFirstElementMapWithAction(*joystick, aim->id, false), nullptr);
    // Keyboard elements use the key code itself as their identifier.
    EXPECT_EQ(Player().GetFirstElementMapWithAction(manager->Keyboard(), use->id, true)->elementIdentifierId,
              static_cast<int>(engine::KeyCode::Return));
    EXPECT_EQ(inputmap::ElementIds::FromName(ControllerType::Joystick, "LeftStickX"), 0);
    // Gamepad axes and buttons share one numbering: the left stick's x axis is 0 and the A button
    // is 6.
    EXPECT_EQ(inputmap::ElementIds::FromName(ControllerType::Joystick, "A"), 6);
    EXPECT_EQ(inputmap::ElementIds::FromName(ControllerType::Mouse, "RightButton"), 1);
    EXPECT_FALSE(inputmap::ElementIds::FromName(ControllerType::Keyboard, "Nope").has_value());
}

TEST_F(InputMappingTest, UnknownNamesInTheMapAreReported) {
    engine::LogCapture log;
    // One fault in each binding: here the control exists and the action does not, and in the next
    // the action exists and the control does not.
    Player().maps[0].elements.push_back(Bind("Jump", "Space"));
    Player().maps[0].elements.push_back(Bind("Use", "Spacebar"));
    // The maps were resolved during SetUp, so added bindings are looked up only when configuration
    // runs again.
    manager->Configure();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "InputManager: map Keys binds the unknown action 'Jump'"));
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "InputManager: map Keys names the unknown control 'Spacebar'"));
}

TEST_F(InputMappingTest, VirtualCursorFollowsItsAxesWithinTheScreen) {
    auto* cursor = world.CreateWith<inputmap::VirtualCursor>("Cursor");
    cursor->horizontalAction = "Move";
    cursor->verticalAction = "Aim";
    cursor->speed = 600.0f;
    // The cursor starts at the middle of the screen.
    EXPECT_EQ(cursor->ScreenPosition(), (engine::Vector2{960.0f, 540.0f}));
    engine::Input::QueueJoystickAxis(0, JoystickAxis::LeftStickX, 1.0f);
    world.Step(60);
    // 960 + 600 pixels a second for sixty frames = 1560; the tolerance covers rounding summed over
    // the frames.
    EXPECT_NEAR(cursor->ScreenPosition().x, 1560.0f, 0.5f) << "600 pixels in a second";
    engine::Time::SetTimeScale(0.0);
    world.Step(60);
    // Another 600 would reach 2160, past the right edge, so the position stops at exactly 1920
    // although scaled time is stopped.
    EXPECT_EQ(cursor->ScreenPosition().x, 1920.0f) << "real time, and held within the screen";
    cursor->GetGameObject()->SetActive(false);
    // Deactivating the object takes the cursor out of the shared list of enabled ones.
    EXPECT_TRUE(inputmap::VirtualCursor::Enabled().empty());
}

TEST_F(InputMappingTest, InterfaceModuleMovesOnceThenRepeatsAndSubmits) {
    engine::GameObject* object = world.CreateObject("Events");
    // Inactive until the action names are set, so the module does not wake without them.
    object->SetActive(false);
    auto* events = object->AddComponent<engine::EventSystem>();
    auto* module = object->AddComponent<inputmap::UIInputModule>();
    module->horizontalAction = "Move";
    module->verticalAction = "Aim";
    module->submitAction = "Use";
    object->SetActive(true);
    engine::EventSystem::SetCurrent(events);
    std::vector<engine::Button*> row;
    for (int i = 0; i < 8; ++i) {
        row.push_back(world.CreateWith<engine::Button>("B"));
        row.back()->navigation.mode = engine::Navigation::Mode::Explicit;
    }
    // Links each button to the one on its right; writing i + 1 < size leaves the last without a
    // neighbour and avoids reaching past the row.
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        row[i]->navigation.selectOnRight = row[i + 1];
    }
    int clicks = 0;
    row[1]->onClick.AddListener([&] { ++clicks; });
    world.Step();
    row[0]->Select();
    // Gives the selected button's place in the row, or -1 when none of them is selected.
    const auto index = [&] {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (events->CurrentSelectedGameObject() == row[i]->GetGameObject()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    engine::Input::QueueKey(engine::KeyCode::RightArrow, true);
    world.Step();
    // The first move comes on the frame of the press.
    EXPECT_EQ(index(), 1);
    world.Step(29);
    // 29 frames after that move is 29/60, just under half a second.
    EXPECT_EQ(index(), 1) << "no repeat before half a second";
    world.Step(6);
    // At 35 frames the repeat due at 30 has happened and the next, due at 36, has not.
    EXPECT_EQ(index(), 2);
    world.Step(6);
    // At 41 frames only the repeat at 36 was added, as a tenth of a second is six frames.
    EXPECT_EQ(index(), 3) << "then ten a second";
    // Released before the submit part, or further repeats would move the selection away from the
    // button under test.
    engine::Input::QueueKey(engine::KeyCode::RightArrow, false);
    world.Step();
    row[1]->Select();
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    world.Step();
    // The press of "Use" is sent as one submit to the selected button.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(module->MouseInputSources().size(), 0u);
}

TEST_F(InputMappingTest,
       TheInterfacePointerIsTheFirstEnabledMouseSourceElseTheMouseAndNoneWithoutMouseInput) {
    engine::GameObject* object = world.CreateObject("Events");
    auto* module = object->AddComponent<inputmap::UIInputModule>();
    auto* cursor = world.CreateWith<inputmap::VirtualCursor>("Cursor");
    engine::Input::QueueMousePosition({10.0f, 20.0f});
    // The step takes in the mouse position before the cursor is placed, so the two positions
    // differ and each result shows its source.
    world.Step();
    // Where the stick took it after the mouse.
    cursor->SetScreenPosition({300.0f, 200.0f});
    EXPECT_EQ(module->PointerPosition(), (std::optional<engine::Vector2>{{10.0f, 20.0f}})) << "no source yet";
    module->AddMouseInputSource(cursor);
    // An enabled source takes precedence over the real mouse.
    EXPECT_EQ(module->PointerPosition(), (std::optional<engine::Vector2>{{300.0f, 200.0f}}));
    // The cursor is not removed from the module; being disabled is enough for it to be passed
    // over.
    cursor->GetGameObject()->SetActive(false);
    EXPECT_EQ(module->PointerPosition(), (std::optional<engine::Vector2>{{10.0f, 20.0f}}))
        << "a disabled source";
    module->SetAllowMouseInput(false);
    // No pointer at all is told apart from a pointer at some position, so the result is an empty
    // optional, even though the mouse still has one.
    EXPECT_EQ(module->PointerPosition(), std::nullopt);
}

}  // namespace
