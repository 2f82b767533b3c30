/*
 * Checks which glyph sprite an input action gets, from the connected controller's model, an
 * override GUID or the target platform, and how those glyphs reach UI images. Slider stepping by
 * gamepad and a button pressed by an input action are checked as well. The tests call Layer()
 * first, so that the input layer has started, then queue device events and step the world, because
 * a queued event counts only from the next frame. The platform and the override GUID are set on
 * the ApplicationManager singleton and take effect without a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "InputTestWorld.h"
#include "engine/LogCapture.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "input/GamepadIconMapping.h"
#include "input/InputActionButtonShortcut.h"
#include "input/InteractionUIGamepadMapping.h"
#include "input/SliderMoveHandler.h"
#include "inputmap/ElementIds.h"

using engine::JoystickButton;
using engine::LogLevel;
using input_test::InputWorld;

namespace {

constexpr const char* kPadGuid = "5b1d7c42-0e6a-4c3f-9a8e-2f61d0b7c9a4";
constexpr const char* kOtherGuid = "0c7e2a91-44d3-4b8f-8e15-6a9d3f2b1c07";

// Builds tables with gaps that the tests rely on: the Other model has no entry for A but one two
// ids below it, Xbox lists CursorInteract twice, and neither Xbox nor Switch has CursorInspect.
// Filling a gap would change what the fallback checks prove.
std::shared_ptr<GamepadIconMapping> Mapping() {
    auto mapping = std::make_shared<GamepadIconMapping>();
    mapping->_primaryActionName = "CursorInteract";
    mapping->_secondaryActionName = "CursorInspect";
    const int a = inputmap::ElementIds::Of(JoystickButton::A);
    const int x = inputmap::ElementIds::Of(JoystickButton::X);
    mapping->_gamepadDefinitions = {
        {"Pad", kPadGuid, {{a, "pad_a"}, {x, "pad_x"}}},
        {"Other", kOtherGuid, {{a - 2, "other_a"}, {x, "other_x"}}},
    };
    mapping->_xboxDefaultActionIcons = {{"CursorInteract", "xbox_a"}, {"CursorInteract", "xbox_twice"}};
    mapping->_switchDefaultActionIcons = {{"CursorInteract", "switch_a"}};
    mapping->_ps4DefaultActionIcons = {{"CursorInteract", "ps4_cross"}, {"CursorInspect", "ps4_square"}};
    return mapping;
}

// Puts the device in joystick slot 0 and steps one frame, so the connection has been handled when
// this returns. Tests that need the pad to be the last active controller call UseGamepad()
// afterwards.
void Connect(InputWorld& input, const char* guid) {
    engine::JoystickDevice pad;
    pad.hardwareTypeGuid = guid;
    engine::Input::QueueJoystickConnection(0, pad, true);
    input.world.Step();
}

TEST(GamepadIconMapping, JoystickGlyphsComeFromItsModelAndOthersFromThePlatformDefaults) {
    InputWorld input;
    input.Layer();
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Android);
    auto mapping = Mapping();
    EXPECT_EQ(mapping->GetActionSpriteByName("CursorInteract"), "xbox_a") << "no controller at all";
    Connect(input, kPadGuid);
    // The argument picks the action: false looks up _primaryActionName, true _secondaryActionName.
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "pad_a") << "the player's joystick, used or not";
    input.UseGamepad();
    EXPECT_EQ(mapping->GetIngameActionSprite(true), "pad_x");
    // A key press takes over from the joystick as the last input used, so the same lookups now go
    // to the platform tables although the pad is still connected.
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    input.world.Step();
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "xbox_a") << "the first glyph of a repeated action";
    EXPECT_EQ(mapping->GetIngameActionSprite(true), "") << "no Xbox default for it";
    EXPECT_EQ(mapping->GetActionSpriteByName(""), "");
    EXPECT_EQ(mapping->GetActionSpriteByName("NoSuchAction"), "");
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Switch);
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "switch_a");
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::PS4);
    EXPECT_EQ(mapping->GetIngameActionSprite(true), "ps4_square");
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Unknown);
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "xbox_a");
}

TEST(GamepadIconMapping, OverrideGuidReplacesTheConnectedModelAndFallsBackTwoIdsBelow) {
    InputWorld input;
    input.Layer();
    auto mapping = Mapping();
    Connect(input, kPadGuid);
    input.UseGamepad();
    // From here the override's model is searched, although the connected pad and the GUID passed
    // to GetGlyph are another model's. X is found directly; A is missing, so the entry at a - 2
    // stands in.
    ApplicationManager::Instance().SetOverrideControllerGUID(kOtherGuid);
    EXPECT_EQ(mapping->GetIngameActionSprite(true), "other_x");
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "other_a") << "A is missing there: the id two below";
    engine::LogCapture log;
    const int a = inputmap::ElementIds::Of(JoystickButton::A);
    EXPECT_EQ(mapping->GetGlyph(kPadGuid, 100), "");
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        std::string("Couldn't find sprite for GUID ") + kOtherGuid + " element id 99"));
    EXPECT_EQ(mapping->GetGlyph(kPadGuid, 5), "") << "5 and 7 have no stand-in";
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        std::string("Couldn't find sprite for GUID ") + kOtherGuid + " element id 6"));
    ApplicationManager::Instance().SetOverrideControllerGUID("");
    log.Clear();
    EXPECT_EQ(mapping->GetGlyph(kOtherGuid, a), "") << "no fallback without an override";
    EXPECT_TRUE(log.Has(LogLevel::Error, std::string("Couldn't find sprite for GUID ") + kOtherGuid +
                                             " element id " + engine::FormatInt(a)));
    EXPECT_EQ(mapping->GetGlyph("unknown-model", a), "");
    // A model with no table at all gives a message of its own, without an element id.
    EXPECT_TRUE(log.Has(LogLevel::Error, "Couldn't find sprites for GUID unknown-model"));
}

TEST(GamepadIconMapping, AnUnboundActionHasNoGlyphAndNoMessage) {
    InputWorld input;
    input.Layer();
    auto mapping = Mapping();
    Connect(input, kPadGuid);
    input.UseGamepad();
    engine::LogCapture log;
    // A bound element without a glyph is an error, while an action with no binding is a quiet
    // miss. Both return the same empty name, so the error count is what tells them apart.
    EXPECT_EQ(mapping->GetActionSpriteByName("CursorHorizontal"), "");
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1u) << "the stick is bound, but the model has no glyph for it";
    log.Clear();
    // Map 2 of player 0 holds the pad's binding of CursorInteract; with it off there is no element
    // to look up.
    input.Mapping().players[0].maps[2].enabled = false;
    EXPECT_EQ(mapping->GetIngameActionSprite(false), "");
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0u);
}

TEST(InteractionUIGamepadMapping, GlyphsShowInGamepadModeAndFollowThePlatform) {
    InputWorld input;
    input.Layer();
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Switch);
    engine::GameObject* panel = input.world.CreateObject("InteractionPanel");
    // The object stays off until the mapping and the image list are set, so that the component is
    // enabled with its fields filled.
    panel->SetActive(false);
    auto* primary = input.world.CreateWith<engine::Image>("Primary", panel);
    auto* secondary = input.world.CreateWith<engine::Image>("Secondary", panel);
    auto* glyphs = panel->AddComponent<InteractionUIGamepadMapping>();
    glyphs->_iconMapping = Mapping();
    glyphs->_iconImages = {{false, primary}, {true, secondary}};
    panel->SetActive(true);
    input.world.Step();
    EXPECT_FALSE(primary->IsEnabled());
    EXPECT_FALSE(secondary->IsEnabled());
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::PS4);
    // No frame runs between the platform change and these checks, so the sprites must be refreshed
    // by the change itself.
    EXPECT_EQ(primary->sprite, "ps4_cross") << "hidden images get their new sprites too";
    EXPECT_EQ(secondary->sprite, "ps4_square");
    Connect(input, kPadGuid);
    input.UseGamepad();
    EXPECT_TRUE(primary->IsEnabled());
    EXPECT_EQ(primary->sprite, "pad_a");
    EXPECT_EQ(secondary->sprite, "pad_x");
    input.UseMouse();
    EXPECT_FALSE(primary->IsEnabled());
    // The platform changes once more after the panel is gone. Nothing is checked then; the call
    // itself would reach the destroyed component if it were still listening.
    engine::Object::Destroy(panel);
    input.world.Step();
    ApplicationManager::Instance().SetCurrentTargetPlatform(TargetPlatform::Xbox);
}

// The numbers in order: 0.3 + 2.0 = 2.3 with A held, 2.3 - 0.5 = 1.8 without it, no change for Up.
// After SetValue(9.9) the handler still counts from 1.8 and writes 2.3; after OnEndDrag it counts
// from 9.9, and 10.4 is clamped to maxValue.
TEST(SliderMoveHandler, StepsFromTheLastValueItSawFasterWhileAcceptIsHeld) {
    InputWorld input;
    input.Layer();
    engine::GameObject* object = input.world.CreateObject("Volume");
    object->SetActive(false);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->maxValue = 10.0f;
    slider->value = 0.3f;
    auto* stepper = object->AddComponent<SliderMoveHandler>();
    object->SetActive(true);
    input.UseGamepad();
    input.Hold(JoystickButton::A, true);
    // OnMove is called directly, but the held state of A comes from queued input and needs this
    // frame to arrive.
    input.world.Step();
    stepper->OnMove(engine::MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider->value, 2.3f);
    input.Hold(JoystickButton::A, false);
    input.world.Step();
    stepper->OnMove(engine::MoveDirection::Left);
    EXPECT_FLOAT_EQ(slider->value, 1.8f);
    stepper->OnMove(engine::MoveDirection::Up);
    EXPECT_FLOAT_EQ(slider->value, 1.8f);
    slider->SetValue(9.9f);
    stepper->OnMove(engine::MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider->value, 2.3f) << "a change it did not see is overwritten";
    slider->SetValue(9.9f);
    stepper->OnEndDrag();
    stepper->OnMove(engine::MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider->value, 10.0f) << "a finished drag is seen, and the slider clamps";
}

TEST(SliderMoveHandler, AGamepadMoveOnTheSelectedSliderSteps) {
    InputWorld input;
    input.Layer();
    input.UseGamepad();
    engine::GameObject* object = input.world.CreateObject("Volume");
    object->SetActive(false);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->maxValue = 1.0f;
    slider->value = 1.0f;
    auto* stepper = object->AddComponent<SliderMoveHandler>();
    stepper->Step = 0.25f;
    object->SetActive(true);
    // The move goes to the selected element, so the D-pad press needs this to reach the slider.
    // One press takes one Step: 1.0 - 0.25 = 0.75.
    slider->Select();
    input.Press(JoystickButton::DpadLeft);
    EXPECT_FLOAT_EQ(slider->value, 0.75f) << "the handler's step wins over the slider's own";
}

TEST(InputActionButtonShortcut, PressesTheButtonWhetherInteractableOrNot) {
    InputWorld input;
    input.Layer();
    engine::GameObject* object = input.world.CreateObject("Back");
    auto* button = object->AddComponent<engine::Button>();
    button->interactable = false;
    auto* shortcut = object->AddComponent<InputActionButtonShortcut>();
    shortcut->_interactionName = "OpenProfilePicker";
    shortcut->_boundButton = button;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input.world.Step();
    input.Press(JoystickButton::Y);
    // Press leaves the release queued. These frames deliver it and run on, so a shortcut that also
    // fired on release or while idle would push the count above 1.
    input.world.Step(3);
    EXPECT_EQ(clicks, 1) << "once per press";
}

}  // namespace
