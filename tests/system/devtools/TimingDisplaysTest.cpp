/*
 * Runs the on-screen timing and profiling tools in a simulated world and checks what they show.
 * Each case builds a TestWorld, attaches the component, wires its public fields and then steps
 * frames or runs game time. Results are read back from the time scale, the text labels, the drawn
 * debug layer or the captured log. The time scale and the key queue are reached through static
 * calls, not through the world object, so a case sets up its own world before it touches them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PersistentObjectRegistry.h"
#include "devtools/DevtoolsTypes.h"
#include "devtools/RuntimeProfilingManager.h"
#include "devtools/ep01/FPSCounter.h"
#include "devtools/ep01/FPSDisplay.h"
#include "devtools/ep01/FPSUIDisplay.h"
#include "devtools/ep01/TimeScaleKeyboard.h"
#include "devtools/ep02/LoadingTimeDisplayManager.h"
#include "devtools/ep02/SceneDurationTracker.h"
#include "devtools/ep02/TestingCanvasManager.h"
#include "devtools/ep04/FPSDisplay.h"
#include "devtools/ep04/TimescaleDisplay.h"
#include "engine/GUILayout.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenPicture.h"

namespace {

using engine::KeyCode;
using engine::LogLevel;

// Queues all the keys as down before one frame and as up before the next, so a combination is seen
// whole in a single frame. It costs two frames, and the keys are already released when it returns:
// a scale checked after it has outlived the key press.
void Press(engine::testing::TestWorld& world, std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        engine::Input::QueueKey(key, true);
    }
    world.Step();
    for (const KeyCode key : keys) {
        engine::Input::QueueKey(key, false);
    }
    world.Step();
}

// The keys are queued by hand and stay down, since each case has its own world. The third case
// expects 1 straight after one that ended at 50, so no scale may carry over from world to world.
TEST(TimeScaleKeyboard, LeftAltWithATopRowKeyChoosesAndHoldsTheScale) {
    struct Case {
        const char* what;
        bool requireKeys;
        std::vector<KeyCode> keys;
        double scale;
    };
    // In the last case 3 is queued before 1 and still wins with 10, so the order of the combos
    // decides, not the order of the presses.
    const std::vector<Case> cases = {
        {"Left Alt and 2", true, {KeyCode::LeftAlt, KeyCode::Alpha2}, 5.0},
        {"Left Alt and 4", true, {KeyCode::LeftAlt, KeyCode::Alpha4}, 50.0},
        {"2 without Left Alt", true, {KeyCode::Alpha2}, 1.0},
        {"2 alone when no key is required", false, {KeyCode::Alpha2}, 5.0},
        {"1 and 3 together: the later combo wins",
         true,
         {KeyCode::LeftAlt, KeyCode::Alpha3, KeyCode::Alpha1},
         10.0},
    };
    for (const Case& c : cases) {
        engine::testing::TestWorld world;
        auto* keyboard = world.CreateWith<VTL_Episode01::TimeScaleKeyboard>("Keys");
        keyboard->DoRequireKeysDown = c.requireKeys;
        // This frame comes after DoRequireKeysDown is set and before a key is queued, so the
        // component has run once with its final setting when the keys arrive.
        world.Step();
        for (const KeyCode key : c.keys) {
            engine::Input::QueueKey(key, true);
        }
        world.Step();
        EXPECT_EQ(engine::Time::TimeScale(), c.scale) << c.what;
    }
}

// The chosen scale is remembered apart from the engine's scale. Left Alt and 2 choose 5, a pause
// sets 0, and Left Alt and 3 change neither the 0 nor the memory.
TEST(TimeScaleKeyboard, APauseIsNeverOverriddenAndTheChoiceReturnsAfterIt) {
    engine::testing::TestWorld world;
    world.CreateWith<VTL_Episode01::TimeScaleKeyboard>("Keys");
    world.Step();
    Press(world, {KeyCode::LeftAlt, KeyCode::Alpha2});
    engine::Time::SetTimeScale(0.0);
    Press(world, {KeyCode::LeftAlt, KeyCode::Alpha3});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0) << "keys are ignored while paused";
    engine::Time::SetTimeScale(1.0);
    world.Step();
    // The expected 5, not 10, shows that the press during the pause was dropped and not kept for
    // later. The 1 set just before is overwritten within one frame.
    EXPECT_EQ(engine::Time::TimeScale(), 5.0) << "the choice returns once the game runs";

    // A second keyboard gives way to the first: one frame later a single instance is left. Two of
    // them could hold different scales against each other.
    world.CreateWith<VTL_Episode01::TimeScaleKeyboard>("Second");
    world.Step();
    EXPECT_EQ(engine::Object::FindObjectsOfType<VTL_Episode01::TimeScaleKeyboard>().size(), 1u);
}

TEST(TestingCanvasManager, KeysToggleTheCanvasAndSetTheScaleWithoutHoldingIt) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Testing");
    auto* canvas = object->AddComponent<engine::Canvas>();
    object->AddComponent<VTL_Episode02::TestingCanvasManager>();
    // No frame has run yet, so the manager disables the canvas and enters the registry while it is
    // being added. The canvas is added first so that it is there to be found.
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(PersistentObjectRegistry::Count(), 1u);
    Press(world, {KeyCode::Tab});
    EXPECT_TRUE(canvas->IsEnabled());
    Press(world, {KeyCode::F3});
    EXPECT_EQ(engine::Time::TimeScale(), 20.0);
    // This is the difference from TimeScaleKeyboard: F3 sets 20 once, and a 0.5 set afterwards by
    // other code is still there a frame later.
    engine::Time::SetTimeScale(0.5);
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5);
    Press(world, {KeyCode::F2});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    // F1 is pressed while F2's scale of 0 is in force, so this manager has to read its keys during
    // a pause as well. Otherwise the game could not be resumed from the keyboard.
    Press(world, {KeyCode::F1});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
}

TEST(FPSDisplay, TheLabelsAreDrawnIntoTheDebugTextLayer) {
    engine::testing::TestWorld world;
    auto* display = world.CreateWith<VTL_Episode04::FPSDisplay>("FPS");
    world.CreateWith<VTL_Episode04::TimescaleDisplay>("Scale");
    // Many frames let the displayed time settle: 1/60 s is 16.67 ms, shown as 16.7. The label list
    // still holds two entries afterwards, so it describes the latest frame and does not grow with
    // each one.
    world.Step(200);
    EXPECT_EQ(display->LabelText(), "16.7 ms (60 fps)");
    // An assertion that stops the test, because the lines below index into the list. Entry 0
    // belongs to the display created first and entry 1 to the time scale.
    ASSERT_EQ(engine::GUILayout::Labels().size(), 2u);
    const engine::GUILabel& label = engine::GUILayout::Labels()[0];
    EXPECT_EQ(label.width, 1920);
    EXPECT_EQ(label.height, 21);
    EXPECT_EQ(label.style.fontSize, 21);
    EXPECT_EQ(label.style.textColor, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    const std::vector<std::string> picture = engine::ScreenPicture::Draw();
    EXPECT_EQ(picture, (std::vector<std::string>{"debug \"16.7 ms (60 fps)\"", "debug \"Timescale = 1\""}));
    engine::Time::SetTimeScale(0.25f);
    world.Step();
    EXPECT_EQ(engine::GUILayout::Lines()[1], "Timescale = 0.25");
}

// At scale 0 the scaled frame time is 0, while real frames still last 16.7 ms. The first 100
// frames give both displays a normal value, so episode 1's figure really has to fall from about
// 0.0167 to below 0.0001.
TEST(FPSDisplay, EpisodeFourShowsRealFrameTimesWhilePausedAndTheOthersTendToNothing) {
    engine::testing::TestWorld world;
    auto* unscaled = world.CreateWith<VTL_Episode04::FPSDisplay>("Four");
    auto* scaled = world.CreateWith<VTL_Episode01::FPSDisplay>("One");
    world.Step(100);
    engine::Time::SetTimeScale(0.0);
    world.Step(200);
    EXPECT_EQ(unscaled->LabelText(), "16.7 ms (60 fps)");
    EXPECT_LT(scaled->deltaTime, 0.0001f);
    EXPECT_EQ(PersistentObjectRegistry::Count(), 1u) << "episode 1's copy is kept through the registry";
}

TEST(FPSUIDisplay, TheFirstThresholdAtOrAboveTheRateColoursTheText) {
    struct Case {
        double frameTime;
        const char* text;
        engine::Color color;
    };
    const engine::Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
    const engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // The frame length sets the rate: 1/30 s gives 30 frames in the simulated second and yellow,
    // 1/75 s gives 75 frames and green. The world takes its options on construction, so each case
    // needs a new one.
    for (const Case& c : {Case{1.0 / 30.0, "30.00 FPS", yellow}, Case{1.0 / 75.0, "75.00 FPS", green}}) {
        engine::testing::TestWorld::Options options;
        options.frameTime = c.frameTime;
        engine::testing::TestWorld world(options);
        auto* counter = world.CreateWith<VTL_Episode01::FPSCounter>("Counter");
        auto* text = world.CreateWith<engine::Text>("Text");
        auto* display = world.CreateWith<VTL_Episode01::FPSUIDisplay>("Display");
        // Both links are set before the first frame, as the display reads the rate from one object
        // and writes text and colour to another.
        display->Counter = counter;
        display->UIText = text;
        world.RunFor(1.0);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color, c.color) << c.text;
    }
}

// The texts change inside AddTime, without a frame in between. After 3 the minimum must read 3.00,
// so it cannot start from zero. After 1 the average is (3 + 1) / 2 = 2.00, while the maximum stays
// at 3.00.
TEST(LoadingTimeDisplayManager, StatisticsOfTheReportedDurations) {
    engine::testing::TestWorld world;
    auto* manager = world.CreateWith<VTL_Episode02::LoadingTimeDisplayManager>("Statistics");
    auto* current = world.CreateWith<engine::Text>("Current");
    auto* max = world.CreateWith<engine::Text>("Max");
    auto* avg = world.CreateWith<engine::Text>("Avg");
    auto* min = world.CreateWith<engine::Text>("Min");
    manager->CurrentTime = current;
    manager->MaxTime = max;
    manager->AvgTime = avg;
    manager->MinTime = min;
    manager->AddTime(3.0f);
    EXPECT_EQ((std::vector<std::string>{current->text, max->text, avg->text, min->text}),
              (std::vector<std::string>{"Current: 3.00", "Max: 3.00", "Avg: 3.00", "Min: 3.00"}));
    manager->AddTime(1.0f);
    EXPECT_EQ((std::vector<std::string>{current->text, max->text, avg->text, min->text}),
              (std::vector<std::string>{"Current: 1.00", "Max: 3.00", "Avg: 2.00", "Min: 1.00"}));
}

TEST(SceneDurationTracker, ReportsItsScenesDurationWhenTheSceneGoes) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    ASSERT_TRUE(world.WriteScenes({{"Timed", R"({"objects": [{"name": "Tracker", "components": [
                                                  {"type": "VTL_Episode02.SceneDurationTracker"}]}]})"},
                                   {"Next", R"({"objects": []})"}}));
    // The scene text names its component by a string, so the type has to be registered before
    // LoadScene builds the object.
    RegisterDevtoolsTypes();
    auto* manager = world.CreateWith<VTL_Episode02::LoadingTimeDisplayManager>("Statistics");
    // The label is a child of the manager's object, so both go through the scene changes together.
    // The other three labels stay unset, and reporting a time has to cope with that.
    auto* current = world.CreateWith<engine::Text>("Current", manager->GetGameObject());
    manager->CurrentTime = current;
    engine::SceneManager::LoadScene("Timed");
    world.RunFor(1.0);
    engine::SceneManager::LoadScene("Next");
    // The change of scene takes a frame. The tracker reports as its scene goes, so the second
    // spent in Timed appears as 1.00 only after this step.
    world.Step();
    EXPECT_TRUE(log.Contains("TimeSinceLevelLoad: "));
    EXPECT_TRUE(log.Contains("SceneDuration: "));
    EXPECT_EQ(current->text, "Current: 1.00");

    // With the manager gone, the same round trip has nobody to report to and must end in a logged
    // error, not a crash. The label went with its parent and is not read again.
    engine::Object::Destroy(manager->GetGameObject());
    world.Step();
    engine::SceneManager::LoadScene("Timed");
    world.Step();
    engine::SceneManager::LoadScene("Next");
    world.Step();
    EXPECT_TRUE(
        log.Has(LogLevel::Error,
                "An instance of LoadingTimeDisplayManager is needed in the scene, but there is none!"));
}

TEST(RuntimeProfilingManager, MemoryFiguresInOneLine) {
    engine::testing::TestWorld world;
    auto* profiling = world.CreateWith<VTL_123::RuntimeProfilingManager>("Profiling");
    const std::string line = profiling->GetMemoryValues();
    for (const char* label :
         {" TotalAllocated: ", " TotalReserved: ", " TotalUnused: ", " SystemMemorySize: "}) {
        // The spaces around each name are part of what is searched for, so they separate the
        // figures in the line.
        EXPECT_NE(line.find(label), std::string::npos) << label;
    }
    auto* text = world.CreateWith<engine::Text>("Text");
    profiling->SetTotalAllocatedMemoryMBToText(text);
    EXPECT_EQ(text->text, profiling->GetTotalAllocatedMemoryMB());
#ifndef VANTRELL_SANITIZE
    // The address sanitizer's allocator reports no heap through mallinfo2.
    EXPECT_GT(profiling->GetTotalMemory(true), 0);
#endif
    EXPECT_EQ(VTL_123::RuntimeProfilingManager::Instance(), profiling);
}

}  // namespace
