#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../framework_integration/FrameworkCopyFixture.h"
#include "../save/SaveTestSupport.h"
#include "devtools/DevtoolsTypes.h"
#include "devtools/MenuLayout.h"
#include "devtools/MenuStack.h"
#include "devtools/TestAlwaysFailSaveLoader.h"
#include "devtools/TestChangeScene.h"
#include "devtools/TestDebugCursor.h"
#include "devtools/TestTimedEnable.h"
#include "devtools/ep01/DestroyLog.h"
#include "devtools/ep01/MessagingTest.h"
#include "devtools/ep01/TimeKeeper.h"
#include "devtools/ep02/CustomLoad.h"
#include "devtools/ep03/PauseActionOnHotspot.h"
#include "devtools/ep04/PauseActionOnHotspot.h"
#include "engine/Cursor.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/Rigidbody.h"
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
        body->position = {static_cast<float>(frame), 0.0f, 0.0f};
        body->velocity = {0.0f, static_cast<float>(frame), 0.0f};
        world.Step();
    }
    EXPECT_EQ(keeper->RecordedFrames(), 100) << "the index counts what the lists hold";

    engine::Input::QueueKey(KeyCode::R, true);
    std::vector<float> restored;
    for (int frame = 0; frame < 103; ++frame) {
        world.Step();
        restored.push_back(body->position.x);
    }
    EXPECT_TRUE(keeper->IsRewinding());
    EXPECT_EQ(restored[0], 150.0f);
    EXPECT_EQ(restored[1], 149.0f);
    EXPECT_EQ(restored[99], 51.0f) << "the oldest frame held";
    EXPECT_EQ(restored[102], 51.0f) << "nothing left: the body stays";
    EXPECT_EQ(body->velocity.y, 51.0f);
    EXPECT_EQ(keeper->RecordedFrames(), 0);

    engine::Input::QueueKey(KeyCode::R, false);
    world.Step();
    EXPECT_FALSE(keeper->IsRewinding());
    EXPECT_EQ(keeper->RecordedFrames(), 1);
}

TEST(TestAlwaysFailSaveLoader, TheTextIsStoredYetTheWriteReportsFailure) {
    engine::testing::TestWorld world;
    TestAlwaysFailSaveLoader loader;
    std::optional<SaveLoadResultType> result;
    loader.Save("KEY", "<data/>", [&](SaveLoadResultType r) { result = r; });
    EXPECT_EQ(result, SaveLoadResultType::UnknownError);
    std::optional<std::string> loaded;
    loader.Load("KEY", [&](std::optional<std::string> text) { loaded = std::move(text); });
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
    SaveLoadManager::UseSaveLoader(std::make_unique<TestAlwaysFailSaveLoader>());
    SaveLoadUtility::Initialize(nullptr);
    SaveLoadUtility::SetInt("Before", 1);
    SaveLoadUtility::ForceSave();
    SaveLoadUtility::SetInt("After", 2);
    world.Step(2);

    EXPECT_TRUE(
        log.Has(LogLevel::Error, "SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=UnknownError"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "MessageSystem :- Show Message UknownSaveError"));
    // The store reloaded the failed record: what was set after it was queued is gone.
    EXPECT_TRUE(log.Has(LogLevel::Error, "SaveLoadUtility :- OnReloadComplete :- ReloadQv"));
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

class Page : public MenuLayout {
public:
    void Draw() override {}
};

TEST(MenuStack, PagesGoBackInOrderAndAnEmptyStackKeepsTheCurrentPage) {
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
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": []})"},
                                   {"Launcher", R"({"objects": []})"},
                                   {"[Ep04] ZOV Cinema - Entrance", R"({"objects": []})"}}));
    framework_test::Copy<adventure::Ep<4>> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    world.CreateWith<TestChangeScene>("Change")->ChangeScene();
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "[Ep04] ZOV Cinema - Entrance");
    EXPECT_EQ(copy.changer->previousSceneInfo.name, "Room");
}

template <class E, class Component>
void ExpectHotspotPause() {
    engine::testing::TestWorld world;
    framework_test::WriteRooms(world);
    framework_test::Copy<E> copy;
    copy.Build(world);
    framework_test::EnterRoom(world);
    auto* pause = world.CreateWith<Component>("Pause");
    world.Step();
    auto* door = copy.AddHotspot(world, "Door", {{4, false}});
    copy.interaction->SetActiveHotspot(door);
    EXPECT_EQ(copy.input->timeScale, 0.001f);
    copy.interaction->DeselectHotspot();
    EXPECT_EQ(copy.input->timeScale, 0.5f);
    // The listeners outlive the component.
    engine::Object::Destroy(pause->GetGameObject());
    world.Step();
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
    world.Step();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Destroyed Doomed"));

    auto* load = world.CreateWith<VTL_Episode02::CustomLoad>("Load");
    engine::Input::QueueKey(KeyCode::Tab, true);
    world.Step();
    EXPECT_FALSE(log.Contains("Loaded: ")) << "switched off";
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
    world.Step();
    EXPECT_EQ(text->text, "Confined");

    engine::GameObject* target = world.CreateObject("Target");
    target->SetActive(false);
    engine::GameObject* timer = world.CreateObject("Timer");
    timer->SetActive(false);
    auto* enable = timer->AddComponent<TestTimedEnable>();
    enable->ObjectToEnable = target;
    enable->TimeBeforeEnable = 0.5f;
    timer->SetActive(true);
    world.RunFor(0.4);
    EXPECT_FALSE(target->ActiveSelf());
    world.RunFor(0.2);
    EXPECT_TRUE(target->ActiveSelf());
}

}  // namespace
