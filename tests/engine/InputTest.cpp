/*
 * Puts input in through the Queue functions and checks what a game reads once the next frame has
 * taken it in: keys, mouse, axes and gamepads. A queued event shows only after a Step, so each
 * check follows the pattern of queue, step, read. The keyboard and mouse tests mostly read through
 * the Reader component, which samples the state in its Update, while the gamepad tests ask
 * engine::Input after the step. The input functions are static, so every test builds its own
 * TestWorld before it uses them.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace {

// Reads the input state during the frame, as game code does.
class Reader : public engine::Component {
public:
    bool down = false, held = false, up = false, mouseDown = false;
    float horizontal = 0.0f;
    engine::Vector2 mouse;

protected:
    // Overwrites every field each frame, so after a Step the fields describe that frame alone and
    // a press that lasted one frame is gone again after the next.
    void Update() override {
        down = engine::Input::GetKeyDown(engine::KeyCode::Escape);
        held = engine::Input::GetKey(engine::KeyCode::Escape);
        up = engine::Input::GetKeyUp(engine::KeyCode::Escape);
        mouseDown = engine::Input::GetMouseButtonDown(0);
        horizontal = engine::Input::GetAxis("Horizontal");
        mouse = engine::Input::MousePosition();
    }
};

TEST(InputTest, KeyDownAndUpLastOneFrameEach) {
    engine::testing::TestWorld world;
    auto* reader = world.CreateWith<Reader>("Reader");
    world.Step();
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    world.Step();
    EXPECT_TRUE(reader->down);
    EXPECT_TRUE(reader->held);
    // Nothing was queued for this step: the press itself is over, but the key stays held until a
    // release is queued.
    world.Step();
    EXPECT_FALSE(reader->down);
    EXPECT_TRUE(reader->held);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    world.Step();
    EXPECT_TRUE(reader->up);
    EXPECT_FALSE(reader->held);
    world.Step();
    EXPECT_FALSE(reader->up);
}

TEST(InputTest, MouseAndAxes) {
    engine::testing::TestWorld world;
    auto* reader = world.CreateWith<Reader>("Reader");
    // Three kinds of event queued for the same frame must all have arrived when Update runs.
    engine::Input::QueueMousePosition({960, 540});
    engine::Input::QueueMouseButton(0, true);
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    world.Step();
    EXPECT_TRUE(reader->mouseDown);
    EXPECT_EQ(reader->mouse, (engine::Vector2{960, 540}));
    // The arrow key drives the axis to its full value within a single frame, with no gradual rise.
    EXPECT_FLOAT_EQ(reader->horizontal, -1.0f);
    // The left arrow was never released, so reading 0.5 shows that a value set directly wins over
    // the held key.
    engine::Input::SetAxis("Horizontal", 0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(reader->horizontal, 0.5f);
    engine::LogCapture log;
    // An unknown axis reads as zero and logs an error, so the capture has to exist before the
    // call.
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Input axis 'Jump' is not set up"));
    EXPECT_EQ(engine::KeyCodeFromName("F12"), engine::KeyCode::F12);
    // Names have to match in full: a shortened one gives no key at all, not the nearest.
    EXPECT_EQ(engine::KeyCodeFromName("Esc"), std::nullopt);
}

}  // namespace

namespace {

TEST(InputTest, GamepadsConnectOnTheirFirstEventAndKeepTheirState) {
    engine::testing::TestWorld world;
    using engine::JoystickButton;
    EXPECT_FALSE(engine::Input::IsJoystickConnected(0));
    EXPECT_FALSE(engine::Input::GetJoystickButton(9, JoystickButton::A)) << "out of range reads nothing";
    // No connection event is queued: the first button event alone connects pad 1, which then
    // carries a name made with its index. Pad 0 stays unconnected.
    engine::Input::QueueJoystickButton(1, JoystickButton::X, true);
    engine::Input::QueueJoystickAxis(1, engine::JoystickAxis::RightTrigger, 0.7f);
    world.Step();
    EXPECT_FALSE(engine::Input::IsJoystickConnected(0));
    // An ASSERT, because the pointer is dereferenced on the next line.
    ASSERT_NE(engine::Input::GetJoystickDevice(1), nullptr);
    EXPECT_EQ(engine::Input::GetJoystickDevice(1)->name, "Gamepad 1");
    EXPECT_TRUE(engine::Input::GetJoystickButtonDown(1, JoystickButton::X));
    EXPECT_FLOAT_EQ(engine::Input::GetJoystickAxis(1, engine::JoystickAxis::RightTrigger), 0.7f);
    world.Step();
    EXPECT_FALSE(engine::Input::GetJoystickButtonDown(1, JoystickButton::X));
    // The button is still held although its press lasted one frame, as with keys.
    EXPECT_TRUE(engine::Input::GetJoystickButton(1, JoystickButton::X));
    engine::Input::QueueJoystickTouch(1, engine::Vector2{0.5f, 0.25f});
    engine::Input::QueueJoystickButton(1, JoystickButton::X, false);
    world.Step();
    EXPECT_TRUE(engine::Input::GetJoystickButtonUp(1, JoystickButton::X));
    EXPECT_EQ(engine::Input::GetJoystickTouch(1), (engine::Vector2{0.5f, 0.25f}));
    // The trigger was left at 0.7 and never moved back, so the zero read below shows that
    // disconnecting clears the pad's state.
    engine::Input::QueueJoystickConnection(1, {}, false);
    world.Step();
    EXPECT_FALSE(engine::Input::IsJoystickConnected(1));
    EXPECT_EQ(engine::Input::GetJoystickAxis(1, engine::JoystickAxis::RightTrigger), 0.0f);
    EXPECT_EQ(engine::JoystickButtonFromName("DpadLeft"), JoystickButton::DpadLeft);
    EXPECT_EQ(engine::JoystickButtonName(JoystickButton::RightShoulder), "RightShoulder");
    EXPECT_FALSE(engine::JoystickAxisFromName("Throttle").has_value());
}

TEST(InputTest, OnAndroidTheGamepadsBButtonIsTheBackKey) {
    // Plays the same input on both platforms, with Linux as the counter-case where B must not act
    // as Escape. Each pass builds a new world, so no key or listener count carries over.
    for (const auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer}) {
        engine::testing::TestWorld::Options options;
        options.platform = platform;
        engine::testing::TestWorld world(options);
        const bool android = platform == engine::RuntimePlatform::Android;
        int applied = 0;
        engine::Input::Applied().AddListener([&] { ++applied; });
        engine::Input::QueueJoystickButton(0, engine::JoystickButton::B, true);
        world.Step();
        EXPECT_EQ(engine::Input::GetKeyDown(engine::KeyCode::Escape), android);
        // On Android the pad has just raised Escape, yet it must not count as keyboard input; the
        // real key press further down must.
        EXPECT_FALSE(engine::Input::AnyKeyboardKeyDown()) << "not a keyboard press";
        engine::Input::QueueJoystickButton(0, engine::JoystickButton::B, false);
        world.Step();
        EXPECT_EQ(engine::Input::GetKeyUp(engine::KeyCode::Escape), android);
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        world.Step();
        EXPECT_TRUE(engine::Input::AnyKeyboardKeyDown());
        // Three steps ran in this pass, each adding one call.
        EXPECT_EQ(applied, 3) << "once a frame, after the frame's input";
    }
}

}  // namespace
