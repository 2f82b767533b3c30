/*
 * Covers engine features that developer displays depend on: debug text drawn in the GUI pass,
 * gamepad buttons read as keys, key names in scene data, messages sent down an object tree, and
 * the time since a level was loaded. Each test makes a world, queues input or loads scenes, and
 * steps frames, since queued input and loads take effect in a step. Small components defined here
 * record what reached them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GUILayout.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/LogCapture.h"
#include "engine/Messages.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenPicture.h"

namespace {

// Draws one label in each GUI pass and writes down when its callbacks ran.
class Labeller : public engine::Component {
public:
    std::string text;
    // Belongs to the test and is not owned. It must be set before the first step, as both
    // callbacks use it without a check.
    std::vector<std::string>* calls = nullptr;

protected:
    void LateUpdate() override { calls->push_back("late " + text); }
    void OnGUI() override {
        calls->push_back("gui " + text);
        engine::GUILayout::Label(text);
    }
};

TEST(DebugTextLayer, TheGUIPassComesAfterLateUpdateAndItsLabelsShowForOneFrame) {
    engine::testing::TestWorld world;
    std::vector<std::string> calls;
    auto* first = world.CreateWith<Labeller>("First");
    first->text = "one";
    first->calls = &calls;
    auto* second = world.CreateWith<Labeller>("Second");
    second->text = "two";
    second->calls = &calls;
    world.Step();
    // The pass runs over all components: both LateUpdate calls come before the first GUI call, so
    // a label can show values that any LateUpdate has settled.
    EXPECT_EQ(calls, (std::vector<std::string>{"late one", "late two", "gui one", "gui two"}));
    EXPECT_EQ(engine::ScreenPicture::Draw(), (std::vector<std::string>{"debug \"one\"", "debug \"two\""}));
    second->SetEnabled(false);
    world.Step();
    // Lines do not pile up. "one" is there once because it was drawn again in this frame, and
    // "two" is gone because its component was not asked.
    EXPECT_EQ(engine::GUILayout::Lines(), (std::vector<std::string>{"one"}));
}

TEST(JoystickKeys, ReadTheFirstGamepadsButtonsAndCountAsAnyKey) {
    engine::testing::TestWorld world;
    world.Step();
    EXPECT_EQ(engine::KeyCodeFromName("Joystick1Button2"), engine::KeyCode::Joystick1Button2);
    EXPECT_EQ(engine::JoystickButtonOfKey(engine::KeyCode::Joystick1Button3), engine::JoystickButton::Y);
    EXPECT_EQ(engine::JoystickButtonOfKey(engine::KeyCode::F12), std::nullopt);
    // Device 0 is the first gamepad, and its X button is the same as Joystick1Button2, which the
    // checks below read as a key.
    engine::Input::QueueJoystickButton(0, engine::JoystickButton::X, true);
    world.Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Joystick1Button2));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Joystick1Button2));
    EXPECT_TRUE(engine::Input::AnyKeyDown());
    // A gamepad button counts for AnyKeyDown but not for the keyboard-only question, so code can
    // tell which device was used.
    EXPECT_FALSE(engine::Input::AnyKeyboardKeyDown());
    // The release is queued as a key this time, which shows that the button and its key code share
    // one state.
    engine::Input::QueueKey(engine::KeyCode::Joystick1Button2, false);
    world.Step();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Joystick1Button2));
    // Letting go is not a press, so this is false in the frame of the release.
    EXPECT_FALSE(engine::Input::AnyKeyDown());
}

class KeyHolder : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::None;
    std::vector<engine::KeyCode> keys;
    int received = 0;
    void Receive(int value) { received += value; }
};

TEST(KeyFields, AreReadByNameAndABadNameIsALoadError) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    // The type must be registered before a scene naming it is loaded. The strings are the names
    // that scene data and messages use.
    engine::TypeRegistry::Component<KeyHolder>("KeyHolderForTest")
        .Field("key", &KeyHolder::key)
        .Field("keys", &KeyHolder::keys)
        .Operation("Receive", &KeyHolder::Receive);
    // Writing the bad scene is accepted; its key is a number instead of a name, which is found
    // only when the scene is validated.
    ASSERT_TRUE(world.WriteScenes(
        {{"Good", R"({"objects": [{"name": "Holder", "components": [{"type": "KeyHolderForTest",
             "fields": {"key": "F6", "keys": ["Q", "Joystick1Button0"]}}],
             "children": [{"name": "Child", "components": [{"type": "KeyHolderForTest"}]}]}]})"},
         {"Bad", R"({"objects": [{"name": "Holder", "components": [{"type": "KeyHolderForTest",
             "fields": {"key": 5}}]}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Good"));
    // The loaded objects can be found after this step.
    world.Step();
    auto* holder = engine::Object::FindObjectOfType<KeyHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->key, engine::KeyCode::F6);
    EXPECT_EQ(holder->keys,
              (std::vector<engine::KeyCode>{engine::KeyCode::Q, engine::KeyCode::Joystick1Button0}));
    // The result counts the receivers, here the holder and its child. A message that nobody has
    // registered reaches 0 and is no error.
    EXPECT_EQ(engine::Messages::Broadcast(*holder->GetGameObject(), "Receive", engine::Value(42)), 2);
    EXPECT_EQ(holder->received, 42);
    EXPECT_EQ(engine::Messages::Broadcast(*holder->GetGameObject(), "Nothing", engine::Value()), 0);
    EXPECT_FALSE(engine::SceneManager::Validate("Bad"));
}

TEST(TimeSinceLevelLoad, CountsScaledTimeFromTheLastSingleLoad) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"A", R"({"objects": []})"}, {"B", R"({"objects": []})"}}));
    engine::SceneManager::LoadScene("A");
    world.RunFor(1.0);
    engine::SceneManager::LoadScene("B");
    // Scene B arrives in this step, and the count starts again from 0, so the second spent in A
    // must not appear below.
    world.Step();
    engine::Time::SetTimeScale(0.5);
    world.RunFor(1.0);
    // One second at half scale counts as 0.5 s.
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.5, 1e-6);
    engine::SceneManager::LoadScene("A", engine::LoadSceneMode::Additive);
    world.Step();
    // The clock runs on through the additive load: one more frame of 1/60 s at half scale brings
    // 0.5 to about 0.5083.
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.5 + 0.5 / 60.0, 1e-6) << "additive loads do not count";
}

}  // namespace
