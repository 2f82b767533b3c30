/*
 * Checks the small developer helpers: frame rewinding, a save loader that reports failure, a menu
 * stack, scene changes, hotspot pauses, messages, animator behaviours and a resolution switcher.
 * Apart from the menu stack, a test builds its own TestWorld, attaches the helper, feeds it input
 * or frames, and reads engine state or the captured log. Tests that need a framework copy write
 * the rooms, build the copy and enter the room in that order before adding their component.
 * Helpers that read their fields on start are filled in before the first Step, or on an inactive
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../framework_integration/FrameworkCopyFixture.h"
#include "../save/SaveTestSupport.h"
#include "devtools/CustomResolutionTogglerForTesting.h"
#include "devtools/DevtoolsTypes.h"
#include "devtools/MenuLayout.h"
#include "devtools/MenuStack.h"
#include "devtools/TestAlwaysFailSaveLoader.h"
#include "devtools/TestChangeScene.h"
#include "devtools/TestDebugCursor.h"
#include "devtools/TestTimedEnable.h"
#include "devtools/ep01/AnimatorStateBehaviourTest.h"
#include "devtools/ep01/AnimatorTest.h"
#include "devtools/ep01/DestroyLog.h"
#include "devtools/ep01/MessagingTest.h"
#include "devtools/ep01/TimeKeeper.h"
#include "devtools/ep02/CustomLoad.h"
#include "devtools/ep03/PauseActionOnHotspot.h"
#include "devtools/ep04/PauseActionOnHotspot.h"
#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Cursor.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "save/SaveLoadManager.h"
#include "save/SaveLoadUtility.h"

namespace {

using engine::KeyCode;
using engine::LogLevel;

TEST(TimeKeeper, HoldsTheLastFramesAndRewindsTheLatestFirstWithinWhatItRecorded) {
    engine::testing::TestWorld world;
    engine::GameObject* object = world.CreateObject("Ball");
    auto* body = object->AddComponent<engine::Rigidbody>();
    auto* keeper = object->AddComponent<VTL_Episode01::TimeKeeper>();
    for (int frame = 1; frame <= 150; ++frame) {
        // The frame number goes into both position.x and velocity.y, so a restored value tells
        // which frame it came from and whether the two still belong together.
        body->position = {static_cast<float>(frame), 0.0f, 0.0f};
        body->velocity = {0.0f, static_cast<float>(frame), 0.0f};
        world.Step();
    }
    // Of 150 frames only the last 100 are kept, numbers 51 to 150.
    EXPECT_EQ(keeper->RecordedFrames(), 100) << "the index counts what the lists hold";

    // The key stays down for the whole loop, since rewinding lasts as long as R is held.
    engine::Input::QueueKey(KeyCode::R, true);
    std::vector<float> restored;
    for (int frame = 0; frame < 103; ++frame) {
        world.Step();
        restored.push_back(body->position.x);
    }
    EXPECT_TRUE(keeper->IsRewinding());
    // The first rewound frame gives back the latest record, so entry i holds 150 - i: entry 99 is
    // frame 51. The three frames after that find no records and leave the body where it is.
    EXPECT_EQ(restored[0], 150.0f);
    EXPECT_EQ(restored[1], 149.0f);
    EXPECT_EQ(restored[99], 51.0f) << "the oldest frame held";
    EXPECT_EQ(restored[102], 51.0f) << "nothing left: the body stays";
    EXPECT_EQ(body->velocity.y, 51.0f);
    EXPECT_EQ(keeper->RecordedFrames(), 0);

    engine::Input::QueueKey(KeyCode::R, false);
    world.Step();
    EXPECT_FALSE(keeper->IsRewinding());
    // The frame in which the release is seen already records again, hence one and not zero.
    EXPECT_EQ(keeper->RecordedFrames(), 1);
}

TEST(TestAlwaysFailSaveLoader, TheTextIsStoredYetTheWriteReportsFailure) {
    engine::testing::TestWorld world;
    TestAlwaysFailSaveLoader loader;
    std::optional<SaveLoadResultType> result;
    loader.Save("KEY", "<data/>", [&](SaveLoadResultType r) { result = r; });
    // The callback must have run inside Save, because no Step comes between the two.
    EXPECT_EQ(result, SaveLoadResultType::UnknownError);
    std::optional<std::string> loaded;
    loader.Load("KEY", [&](std::optional<std::string> text) { loaded = std::move(text); });
    // The loader reports UnknownError although the text was stored, so a caller cannot take a
    // failure to mean that nothing was written.
    EXPECT_EQ(loaded, "<data/>");
    EXPECT_FALSE(loader.UseSaveWritePermission());
    EXPECT_TRUE(loader.GetSaveWritePermission());
    loader.Delete("KEY");
    EXPECT_EQ(loader.ForceLoad("KEY"), std::nullopt);
}

TEST(TestAlwaysFailSaveLoader, TheKeyStoreSeesAFailedWriteThatReachedTheStoreAnyway) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    save_test::WriteSaveSettings(world);
    save_test::WriteSaveMessages(world);
    // The failing loader has to be in place before Initialize, so that the key store works with it
    // from the start.
    SaveLoadManager::UseSaveLoader(std::make_unique<TestAlwaysFailSaveLoader>());
    SaveLoadUtility::Initialize(nullptr);
    SaveLoadUtility::SetInt("Before", 1);
    // Only Before is part of this write. After is set while its result is still being dealt with,
    // so it exists in memory alone and the reload drops it.
    SaveLoadUtility::ForceSave();
    SaveLoadUtility::SetInt("After", 2);
    world.Step(2);

    EXPECT_TRUE(
        log.Has(LogLevel::Error, "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "MessageSystem :- Show Message UknownSaveError"));
    // The store reloaded the failed record: what was set after it was queued is gone.
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadUtility :- OnReloadComplete :- ReloadQv"));
    // The reload reads back the very text whose write was reported as failed, which is why Before
    // keeps its value of 1.
    EXPECT_EQ(SaveLoadUtility::GetInt("Before", 0), 1);
    EXPECT_FALSE(SaveLoadUtility::HasKey("After"));
    // Yet the text reached the preferences file.
    const auto file = engine::FileSystem::ReadText(
        engine::FileSystem::Join(world.PersistentDataPath(), std::string(engine::Prefs::kFileName)));
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("<Key>Before</Key>"), std::string::npos) << *file;
    EXPECT_EQ(file->find("<Key>After</Key>"), std::string::npos) << *file;
    EXPECT_FALSE(log.Contains("TestAlwaysFailSaveLoader :- saving failed")) << "the write itself worked";
}

// The least that makes a MenuLayout concrete. The stack test compares only page addresses, so Draw
// has nothing to do.
class Page : public MenuLayout {
public:
    void Draw() override {}
};

TEST(MenuStack, PagesGoBackInOrderAndAnEmptyStackKeepsTheCurrentPage) {
    // The stack is given plain pointers, so the pages are declared before it and outlive it.
    Page main;
    Page options;
    Page audio;
    MenuStack stack;
    stack.SetMenu(&main);
    stack.PushMenu(&options);
    stack.PushMenu(&audio);
    EXPECT_EQ(stack.GetMenu(), &audio);
    stack.PopMenu();
    EXPECT_EQ(stack.GetMenu(), &options);
    stack.SetMenu(&main);
    stack.PopMenu();
    EXPECT_EQ(stack.GetMenu(), &main) << "SetMenu emptied the stack";
}

TEST(TestChangeScene, OutsideEpisodeFourItOnlyLogs) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    framework_test::WriteRooms(world);
    // Episode 2 is the running copy, so the component finds an episode other than the one it has a
    // scene for and stops at the log line.
    framework_test::Copy<adventure::Ep<2>> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    auto* changer = world.CreateWith<TestChangeScene>("Change");
    changer->ChangeScene();
    EXPECT_TRUE(log.Has(LogLevel::Error, "In unknown episode"));
}

TEST(TestChangeScene, InEpisodeFourItChangesThroughTheFrameworkSavingTheScene) {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    // The component chooses the target scene by itself, so a scene of exactly that name has to
    // exist for the change to succeed.
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": []})"},
                                   {"Launcher", R"({"objects": []})"},
                                   {"[Ep04] ZOV Cinema - Entrance", R"({"objects": []})"}}));
    framework_test::Copy<adventure::Ep<4>> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    world.CreateWith<TestChangeScene>("Change")->ChangeScene();
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "[Ep04] ZOV Cinema - Entrance");
    // The copy's own changer noted Room as the scene left behind, which shows that the change went
    // through the framework and not straight to the scene manager.
    EXPECT_EQ(copy.changer->previousSceneInfo.name, "Room");
}

// Runs the same check for one episode. E and Component must belong to the same episode, because
// the component listens to the interaction of its own copy and changes that copy's time scale.
template <class E, class Component>
void ExpectHotspotPause() {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    framework_test::Copy<E> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    auto* pause = world.CreateWith<Component>("Pause");
    // The component needs this frame to start and add its listeners; a hotspot selected earlier
    // would go unnoticed.
    world.Step();
    auto* door = copy.AddHotspot(world, "Door", {{4, false}});
    copy.interaction->SetActiveHotspot(door);
    EXPECT_EQ(copy.input->timeScale, 0.001f);
    copy.interaction->DeselectHotspot();
    // Letting go sets half speed and does not bring back the speed from before the selection.
    EXPECT_EQ(copy.input->timeScale, 0.5f);
    // The listeners outlive the component.
    engine::Object::Destroy(pause->GetGameObject());
    world.Step();
    // The scale stood at 0.5, so its return to 0.001 proves that a listener ran after the
    // component was gone.
    copy.interaction->SetActiveHotspot(door);
    EXPECT_EQ(copy.input->timeScale, 0.001f);
}

TEST(PauseActionOnHotspot, SelectingAHotspotNearlyStopsTheCopyAndLettingItGoHalvesItsSpeed) {
    ExpectHotspotPause<adventure::Ep<4>, VTL_Episode04::PauseActionOnHotspot>();
    ExpectHotspotPause<adventure::Ep<3>, Qv_Episode03::PauseActionOnHotspot>();
}

TEST(MessagingTest, TheMessageReachesTheReceiverAndItsChildren) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    RegisterDevtoolsTypes();
    engine::GameObject* receiver = world.CreateObject("Receiver");
    receiver->AddComponent<VTL_Episode01::MessagingTest>();
    world.CreateWith<VTL_Episode01::MessagingTest>("Child", receiver);
    auto* sender = world.CreateWith<VTL_Episode01::MessagingTest>("Sender");
    // Set before the first frame, in which the message goes out. The receivers have no
    // MessageReceiver of their own, and the count of two is one line from the receiver and one
    // from its child.
    sender->MessageReceiver = receiver;
    world.Step();
    EXPECT_EQ(log.Count(LogLevel::Info, "I received 42"), 2u);
}

TEST(SmallTestComponents, DestroyLogCustomLoadCursorAndTimedEnable) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    engine::GameObject* doomed = world.CreateObject("Doomed");
    doomed->AddComponent<VTL_Episode01::DestroyLog>();
    engine::Object::Destroy(doomed);
    // Destroy takes effect with the frame, and the component logs the name of its object at that
    // point.
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Destroyed Doomed"));

    auto* load = world.CreateWith<VTL_Episode02::CustomLoad>("Load");
    engine::Input::QueueKey(KeyCode::Tab, true);
    world.Step();
    EXPECT_FALSE(log.Contains("Loaded: ")) << "switched off";
    // The key has to come up first: a Tab still held from before would not count as a new press
    // once the input is enabled.
    engine::Input::QueueKey(KeyCode::Tab, false);
    world.Step();
    load->IsCustomInputEnabled = true;
    engine::Input::QueueKey(KeyCode::Tab, true);
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Loaded: IsRididuDead=True HasLvl6Sword=False HasRedCloth=True"));

    auto* cursor = world.CreateWith<TestDebugCursor>("Cursor");
    auto* text = world.CreateWith<engine::Text>("State");
    cursor->TextCursorState = text;
    world.Step();
    EXPECT_EQ(text->text, "None");
    engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
    // The text follows the lock state frame by frame, so one Step after the change is enough.
    world.Step();
    EXPECT_EQ(text->text, "Confined");

    engine::GameObject* target = world.CreateObject("Target");
    target->SetActive(false);
    engine::GameObject* timer = world.CreateObject("Timer");
    // The timer stays inactive while its fields are set, so the countdown begins at activation
    // with the 0.5 seconds already in place.
    timer->SetActive(false);
    auto* enable = timer->AddComponent<TestTimedEnable>();
    enable->ObjectToEnable = target;
    enable->TimeBeforeEnable = 0.5f;
    timer->SetActive(true);
    // The two checks stand at about 0.4 and 0.6 seconds, on either side of 0.5, with room for
    // frames that do not end exactly on the limit.
    world.RunFor(0.4);
    EXPECT_FALSE(target->ActiveSelf());
    world.RunFor(0.2);
    EXPECT_TRUE(target->ActiveSelf());
}

// The idle states of the walker's controller: Idle picks a variant (its behaviour), which plays until
// the walker moves.
std::shared_ptr<engine::AnimatorController> WalkerController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto picker = std::make_shared<VTL_Episode01::AnimatorStateBehaviourTest>();
    controller->states = {{"Idle", "", true, "", {picker}},
                          {"Idle_1", "", true, "", {}},
                          {"Idle_2", "", true, "", {}},
                          {"Idle_3", "", true, "", {}},
                          {"Walk", "", true, "", {}}};
    using Mode = engine::AnimatorConditionMode;
    // Walk can be reached only from Idle. A walker in one of the variants must first go back to
    // Idle before it can start to walk.
    controller->transitions = {{"Idle", "Walk", "", {{Mode::If, "Is_There_Speed", 0.0f}}},
                               {"Walk", "Idle", "", {{Mode::IfNot, "Is_There_Speed", 0.0f}}}};
    // The index counts from 0 and the state names from 1: an Idle_Index of 1 leads to Idle_2. A
    // value outside 0 to 2 matches none of these transitions. The way back has no condition and
    // depends on Back_To_Idle alone.
    for (int i = 0; i < 3; ++i) {
        const std::string idle = "Idle_" + std::to_string(i + 1);
        controller->transitions.push_back({"Idle", idle, "", {{Mode::Equals, "Idle_Index", float(i)}}});
        controller->transitions.push_back({idle, "Idle", "Back_To_Idle", {}});
    }
    return controller;
}

TEST(AnimatorStateBehaviourTest, EnteringItsStatePicksAnIdleIndexFromMinToMaxBothIncluded) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    auto* animator = world.CreateWith<engine::Animator>("Walker");
    auto controller = std::make_shared<engine::AnimatorController>();
    auto picker = std::make_shared<VTL_Episode01::AnimatorStateBehaviourTest>();
    picker->MinIndex = 3;
    picker->MaxIndex = 4;
    controller->states = {{"Idle", "", true, "", {picker}}, {"Other", "", true, "", {}}};
    animator->SetController(controller);
    // The behaviour in the controller stays untouched at -1, so the picked values have to be read
    // from the animator's parameter and not from picker.
    EXPECT_EQ(picker->IdleIndexInt, -1) << "the animator enables a copy of its own";
    EXPECT_EQ(log.Count(LogLevel::Info, "AnimatorStateBehaviourTest :- enabled, Idle_Index hash " +
                                            std::to_string(engine::Animator::StringToHash("Idle_Index"))),
              1u);
    std::set<int> seen;
    // Leaving for Other first makes every round a real entry into Idle. If 3 and 4 are equally
    // likely, 60 rounds miss one of them with a chance of 1 in 2 to the 59th, so the test needs no
    // fixed seed.
    for (int entry = 0; entry < 60; ++entry) {
        animator->Play("Other");
        animator->Play("Idle");
        seen.insert(animator->GetInteger("Idle_Index"));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    EXPECT_TRUE(log.Has(LogLevel::Info, "AnimatorStateBehaviourTest :- entered Idle, Idle_Index = 4"));
    // Counted after the last entry; leaving the state and three more frames must not add a line.
    const std::size_t lines = log.CountAt(LogLevel::Info);
    animator->Play("Other");
    world.Step(3);
    EXPECT_EQ(log.CountAt(LogLevel::Info), lines) << "leaving and staying log nothing";
}

TEST(AnimatorTest, TheAxesWalkTheBodyAndMovingOutOfAnIdleSendsItBackToIdle) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    // The fixed seed makes the choice of idle repeatable, though the checks accept any of the
    // three.
    engine::Random::InitState(7);
    engine::GameObject* walker = world.CreateObject("Walker");
    // Kept inactive until the animator, body, speed and controller are set, so that the component
    // starts with all of them.
    walker->SetActive(false);
    auto* animator = walker->AddComponent<engine::Animator>();
    auto* body = walker->AddComponent<engine::Rigidbody2D>();
    auto* test = walker->AddComponent<VTL_Episode01::AnimatorTest>();
    test->MyAnimator = animator;
    test->MyRigidbody = body;
    test->Speed = 2.0f;
    animator->runtimeAnimatorController = WalkerController();
    walker->SetActive(true);
    // The frames let Idle pick its index and the animator move on to the matching variant.
    world.Step(2);
    const std::string idle = animator->CurrentStateName();
    ASSERT_EQ(idle.rfind("Idle_", 0), 0u) << idle;
    // The hashes are taken from the full path with the layer name in front, so "Idle_1" alone
    // would not match.
    EXPECT_EQ(test->IdleStateNames,
              (std::vector<std::int32_t>{engine::Animator::StringToHash("Base Layer.Idle_1"),
                                         engine::Animator::StringToHash("Base Layer.Idle_2"),
                                         engine::Animator::StringToHash("Base Layer.Idle_3")}));
    EXPECT_FALSE(log.Contains("Next state is idle")) << "standing still";

    engine::Input::SetAxis("Horizontal", 1.0f);
    engine::Input::SetAxis("Vertical", -0.5f);
    world.RunFor(1.0);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_TRUE(animator->GetBool("Is_There_Speed"));
    EXPECT_EQ(animator->GetFloat("Speed_X"), 1.0f);
    EXPECT_EQ(animator->GetFloat("Speed_Y"), -0.5f);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Next state is idle"));
    const std::size_t steps = log.Count(LogLevel::Info, "Next state is idle");
    // The message is logged while the current state is one of the idle names. Once Walk plays it
    // must stop, however long the walk lasts.
    EXPECT_LE(steps, 2u) << "only the steps taken while an idle still played";
    // With Speed 2 the axes 1 and -0.5 should give 2.0 and -1.0 after one second; the tolerance
    // allows for a few physics steps more or less.
    EXPECT_NEAR(body->Position().x, 2.0f * 1.0f, 0.1f) << "Speed times a second of physics steps";
    EXPECT_NEAR(body->Position().y, -1.0f, 0.05f);

    engine::Input::SetAxis("Horizontal", 0.0f);
    engine::Input::SetAxis("Vertical", 0.0f);
    // The way back takes several frames: Walk goes to Idle, Idle picks an index, and that leads to
    // a variant.
    world.Step(4);
    EXPECT_FALSE(animator->GetBool("Is_There_Speed"));
    EXPECT_EQ(animator->CurrentStateName().rfind("Idle_", 0), 0u) << "a new idle was picked";
}

// Counts how often the dispatcher calls it. It is a component so that it can live on an object in
// the world like a real listener.
class RaiseCounter : public engine::Component {
public:
    int count = 0;
    void Raised() { ++count; }
};

TEST(CustomResolutionTogglerForTesting, GStepsThroughTheListAndTellsTheFitting) {
    engine::testing::TestWorld world;
    engine::LogCapture log;
    // A windowed size that is not in the list, so the first press changes it visibly and the
    // full-screen flag can be checked later.
    engine::Screen::SetResolution(1024, 768, false);
    auto* toggler = world.CreateWith<CustomResolutionTogglerForTesting>("Toggler");
    auto* counter = world.CreateWith<RaiseCounter>("Counter");
    VTLResolutionChangeDispatcher::Instance()->AddListener(
        VTLResolutionChangeDispatcher::OnResolutionChangeDelegate::Bind<&RaiseCounter::Raised>(counter));
    // A reference, so later checks read the current count and not a copy from now.
    const int& raised = counter->count;

    // With no entries there is nothing to step to: the call logs an error and must not tell the
    // listeners.
    toggler->NextTestResolution();
    EXPECT_TRUE(log.Has(LogLevel::Error, "TEST RESOLUTION LIST IS EMPTY"));
    EXPECT_EQ(raised, 0);

    // The second width has a fraction on purpose: 1920.9 must become 1920 and not be rounded to
    // 1921.
    toggler->TestResolutionList = {{1280.0f, 720.0f}, {1920.9f, 1080.0f}};
    std::vector<std::string> sizes;
    // Three presses on two entries: the first press takes entry 0, the second entry 1, and the
    // third wraps to entry 0. That is why 1280 x 720 is logged twice and the listener is called
    // three times.
    for (int press = 0; press < 3; ++press) {
        engine::Input::QueueKey(KeyCode::G, true);
        world.Step();
        engine::Input::QueueKey(KeyCode::G, false);
        world.Step();
        sizes.push_back(std::to_string(engine::Screen::Width()) + "x" +
                        std::to_string(engine::Screen::Height()));
    }
    EXPECT_EQ(sizes, (std::vector<std::string>{"1280x720", "1920x1080", "1280x720"}))
        << "truncated, wrapping";
    EXPECT_FALSE(engine::Screen::FullScreen()) << "the full-screen flag stays";
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(log.Count(LogLevel::Error, "Settings resolution to: 1280 x 720"), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Settings resolution to: 1920 x 1080"), 1u);

    auto* camera = world.CreateWith<engine::Camera>("Main");
    camera->orthographicSize = 5.4f;
    camera->rect = {0.0f, 0.1f, 1.0f, 0.8f};
    // Its camera component is disabled, so the D key must leave it out of the list it logs.
    world.CreateWith<engine::Camera>("Off")->SetEnabled(false);
    engine::Input::QueueKey(KeyCode::D, true);
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Camera name: Main orto size: 5.4 rect: (x:0.00, y:0.10, width:1.00, height:0.80)"));
    EXPECT_FALSE(log.Contains("Camera name: Off")) << "active cameras only";
    // Lying in the kept scene, the toggler survives scene changes and can be used across them.
    EXPECT_EQ(toggler->GetGameObject()->GetScene(), engine::SceneManager::KeptScene())
        << "kept from its creation";
}

}  // namespace
