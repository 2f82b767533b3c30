/*
 * Drives DeveloperOptionsManager through queued input in a TestWorld and checks the mode switch,
 * the time scale, the options canvas and the frame-rate text. The tests build a TestMode, step the
 * world so that the manager can start, then tap keys and read the result from the manager, the
 * canvas, the label or engine::Time. Queued input is seen by the next Step, so a press and its
 * release need a frame each. Most keys act only once the code has been typed, which is why several
 * tests begin with it.
 */
#include "devtools/DeveloperOptionsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/DevtoolsTypes.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::KeyCode;

// A manager on its own object with an options canvas (hidden) and a frame-rate label.
struct TestMode {
    explicit TestMode(engine::testing::TestWorld& world, std::string code = "abc") {
        RegisterDevtoolsTypes();
        engine::GameObject* object = world.CreateObject("DeveloperOptions");
        engine::GameObject* options = world.CreateObject("Options", object);
        canvas = options->AddComponent<engine::Canvas>();
        // The canvas sits on a child object, so hiding it leaves the manager's own object active
        // and still updating.
        options->SetActive(false);
        fps = world.CreateWith<engine::Text>("FPS", object);
        manager = object->AddComponent<DeveloperOptionsManager>();
        // The fields are filled before the caller's first Step, so the manager's first frame
        // already sees the code and the canvas.
        manager->CheatCode = std::move(code);
        manager->OptionsCanvas = canvas;
        manager->FPSText = fps;
    }

    DeveloperOptionsManager* manager = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Text* fps = nullptr;
};

// Presses a key for one frame.
void Tap(engine::testing::TestWorld& world, KeyCode key) {
    engine::Input::QueueKey(key, true);
    world.Step();
    // Without a released frame in between, a second tap of the same key would look like one long
    // hold and not like a new press. Typing "ABC" therefore takes six frames.
    engine::Input::QueueKey(key, false);
    world.Step();
}

void TypeText(engine::testing::TestWorld& world, const std::string& letters) {
    for (const char c : letters) {
        // The result of the lookup is dereferenced straight away, so every character passed in
        // must be the name of a key.
        Tap(world, *engine::KeyCodeFromName(std::string(1, c)));
    }
}

TEST(DeveloperOptionsManager, TheKeyboardCodeSwitchesTheModeOnOnlyWhenTypedWhole) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;  // letters, or "click" for a mouse click
        bool on;
    };
    // The code in the scene is "abc" while the keys are named in capitals, so case does not count.
    // In the third case X throws away the A, B alone cannot begin the code, and the full ABC after
    // it completes it.
    const std::vector<Case> cases = {
        {"the whole code", {"ABC"}, true},
        {"a wrong letter in the middle restarts it", {"AXC"}, false},
        {"typed again after a wrong letter", {"AXB", "ABC"}, true},
        {"a click in between restarts it", {"AB", "click", "C"}, false},
        {"only a part", {"AB"}, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps a half-typed code or a switched-on mode from leaking
        // into the next one.
        engine::testing::TestWorld world;
        TestMode mode(world);
        world.Step();
        for (const std::string& step : c.steps) {
            if (step == "click") {
                engine::Input::QueueMouseButton(0, true);
                world.Step();
                engine::Input::QueueMouseButton(0, false);
                world.Step();
            } else {
                TypeText(world, step);
            }
        }
        EXPECT_EQ(mode.manager->IsTestModeActive, c.on) << c.what;
    }
}

TEST(DeveloperOptionsManager, WithoutACodeInTheSceneTheModeStaysOff) {
    engine::testing::TestWorld world;
    TestMode mode(world, "");
    world.Step(3);
    Tap(world, KeyCode::A);
    EXPECT_FALSE(mode.manager->IsTestModeActive)
        << "an empty code and an empty controller list complete nothing";
    // Tab toggles the canvas only in the test mode, so a canvas that is still hidden is a second
    // sign that the mode is off.
    Tap(world, KeyCode::Tab);
    EXPECT_FALSE(mode.canvas->GetGameObject()->ActiveSelf());
}

TEST(DeveloperOptionsManager, TheControllerSequenceSwitchesTheModeOnAndALetterCountsAsAWrongButton) {
    engine::testing::TestWorld world;
    TestMode mode(world, "");
    mode.manager->ControllerCheatCode = {KeyCode::Joystick1Button0, KeyCode::Joystick1Button3};
    world.Step();
    Tap(world, KeyCode::Joystick1Button0);
    // The letter discards button 0, so button 3 alone completes nothing and the sequence has to
    // begin again from button 0.
    Tap(world, KeyCode::A);
    Tap(world, KeyCode::Joystick1Button3);
    EXPECT_FALSE(mode.manager->IsTestModeActive);
    Tap(world, KeyCode::Joystick1Button0);
    Tap(world, KeyCode::Joystick1Button3);
    EXPECT_TRUE(mode.manager->IsTestModeActive);
}

TEST(DeveloperOptionsManager, TimeScaleKeysAndTheHeldTarget) {
    engine::testing::TestWorld world;
    TestMode mode(world);
    world.Step();
    Tap(world, KeyCode::F3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0) << "the keys wait for the test mode";
    TypeText(world, "ABC");
    ASSERT_TRUE(mode.manager->IsTestModeActive);

    Tap(world, KeyCode::F3);
    EXPECT_EQ(engine::Time::TimeScale(), 20.0);
    engine::Time::SetTimeScale(0.0);  // a framework pause or a cinematic's freeze
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 20.0) << "the fast target is held";
    Tap(world, KeyCode::Joystick1Button2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0) << "button 2 of joystick 1 is a normal-speed key";
    // Normal speed is held like the fast one: 0.5 set from outside is back at 1.0 after a single
    // frame.
    engine::Time::SetTimeScale(0.5);
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    Tap(world, KeyCode::F2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    engine::Time::SetTimeScale(0.5);
    world.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5) << "a pause is set once and then left to others";

    // Keys of several lists in one frame: the last list wins.
    engine::Input::QueueKey(KeyCode::F1, true);
    engine::Input::QueueKey(KeyCode::F3, true);
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 20.0);
}

TEST(DeveloperOptionsManager, TheOperationsWorkWithoutTheModeAndTabTogglesTheCanvas) {
    engine::testing::TestWorld world;
    TestMode mode(world);
    world.Step();
    // No Step runs between these calls and the checks, so the operations must set the time scale
    // themselves and not leave it to the next update.
    mode.manager->SetSuperSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 20.0);
    mode.manager->SetPause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    mode.manager->SetNormalSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);

    TypeText(world, "ABC");
    Tap(world, KeyCode::Tab);
    EXPECT_TRUE(mode.canvas->GetGameObject()->ActiveSelf());
    Tap(world, KeyCode::Tab);
    EXPECT_FALSE(mode.canvas->GetGameObject()->ActiveSelf());
}

TEST(DeveloperOptionsManager, TheFrameRateIsAveragedOverTheRing) {
    engine::testing::TestWorld::Options options;
    // A fixed frame time makes each sample 30 frames per second, so the averages below come out
    // exact.
    options.frameTime = 1.0 / 30.0;
    engine::testing::TestWorld world(options);
    TestMode mode(world, "a");
    world.Step();
    Tap(world, KeyCode::A);
    ASSERT_TRUE(mode.manager->IsTestModeActive);
    // The frame after the code is the first of the mode: the ring fills from there.
    world.Step(29);
    EXPECT_EQ(mode.fps->text, "15.00") << "half the ring written after 30 frames";
    world.Step(30);
    EXPECT_EQ(mode.fps->text, "30.00");

    // One sample of 30 over the ten places of the new ring gives 3.00. A range of zero has nothing
    // to divide by and must show 0.00.
    mode.manager->FrameRange = 10;
    world.Step();
    EXPECT_EQ(mode.fps->text, "3.00") << "a changed range starts a new ring";
    mode.manager->FrameRange = 0;
    world.Step();
    EXPECT_EQ(mode.fps->text, "0.00");
}

TEST(DeveloperOptionsManager, ASecondManagerRemovesItself) {
    engine::testing::TestWorld world;
    TestMode first(world);
    TestMode second(world);
    // Both managers exist before this first frame; the one made first has to stay the instance.
    world.Step();
    EXPECT_EQ(DeveloperOptionsManager::Instance(), first.manager);
    EXPECT_EQ(engine::Object::FindObjectsOfType<DeveloperOptionsManager>().size(), 1u);
}

}  // namespace
