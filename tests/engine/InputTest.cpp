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
    engine::Input::QueueMousePosition({960, 540});
    engine::Input::QueueMouseButton(0, true);
    engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
    world.Step();
    EXPECT_TRUE(reader->mouseDown);
    EXPECT_EQ(reader->mouse, (engine::Vector2{960, 540}));
    EXPECT_FLOAT_EQ(reader->horizontal, -1.0f);
    engine::Input::SetAxis("Horizontal", 0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(reader->horizontal, 0.5f);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Jump"), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Input axis 'Jump' is not set up"));
    EXPECT_EQ(engine::KeyCodeFromName("F12"), engine::KeyCode::F12);
    EXPECT_EQ(engine::KeyCodeFromName("Esc"), std::nullopt);
}

}  // namespace
