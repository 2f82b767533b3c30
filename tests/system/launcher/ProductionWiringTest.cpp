/*
 * Checks that registering the game's types connects the framework copies to the game's own input,
 * loading progress, options and pause handling. The tests change something on one side, such as
 * the idle timer or a time scale, and read the effect on the other. Most use a bare world with two
 * empty scenes, while the progress test needs the demo content because its scene loads go through
 * the bundle runtime. Static state is shared between tests, so a value that others depend on has
 * to be put back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GameTypes.h"
#include "LauncherWorld.h"
#include "adventure/Episodes.h"
#include "bundles/EpisodeSceneChangeProgress.h"
#include "core/ApplicationManager.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/testing/TestWorld.h"
#include "input/CrossPlatformInputManager.h"
#include "save/SaveLoadUtility.h"

namespace {

// What the game's composition connects in production, seen from the framework copies.
class ProductionWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        ASSERT_TRUE(world_.WriteScenes({{"Room", R"({"objects": []})"}, {"Hall", R"({"objects": []})"}}));
        engine::SceneManager::LoadScene("Room");
        // The loaded scene gets one step to become current before a test creates objects.
        world_.Step();
    }
    engine::testing::TestWorld world_;
};

TEST_F(ProductionWiringTest, TheInputCheckOfEpisodesTwoToFourReadsTheInputLayersIdleTimer) {
    CrossPlatformInputManager::TimeSinceLastAction = 0.05f;
    EXPECT_FLOAT_EQ(Qv_Episode02::FrameworkSeams::Get().timeSinceLastAction(), 0.05f);
    EXPECT_FLOAT_EQ(Qv_Episode04::FrameworkSeams::Get().timeSinceLastAction(), 0.05f);
    // The second value shows that the seam reads the timer at each call: a copy taken at
    // registration would still give the old 0.05.
    CrossPlatformInputManager::TimeSinceLastAction = 3.0f;
    EXPECT_FLOAT_EQ(Qv_Episode03::FrameworkSeams::Get().timeSinceLastAction(), 3.0f);
    // Infinity reads as "no action so far", so a check for recent input finds none, whatever its
    // limit.
    EXPECT_EQ(Qv_Episode01::FrameworkSeams::Get().timeSinceLastAction(),
              std::numeric_limits<float>::infinity())
        << "episode 1 has no such seam";
}

TEST(ProductionWiringDemoTest, TheLoadingDisplaysReadTheSceneChangersProgress) {
    // The copy's scene loads go through the bundle runtime, which reads the demo's tables.
    LauncherWorld demo;
    demo.OpenLauncher();
    // Creating the persistent engine provides the scene changer that the locator returns on the
    // next line, and it also makes episode 2 count as running.
    demo.World().CreateWith<Qv_Episode02::FrameworkPersistentEngine>("PersistentEngine");
    auto* changer = Qv_Episode02::FrameworkServiceLocator::SceneChanger();
    ASSERT_NE(changer, nullptr);
    EXPECT_TRUE(EpisodeSceneChangeProgress::HasSceneChanger(2));
    changer->ChangeScene({"[Ep02] Harbour", -1}, false);
    // No step has run since ChangeScene, so the progress is still 0. It reaches 1 once the new
    // scene is active.
    EXPECT_FLOAT_EQ(EpisodeSceneChangeProgress::LoadingProgress(2), 0.0f);
    ASSERT_TRUE(demo.RunUntilActive("[Ep02] Harbour", 1.0));
    EXPECT_FLOAT_EQ(EpisodeSceneChangeProgress::LoadingProgress(2), 1.0f);
    EXPECT_FLOAT_EQ(EpisodeSceneChangeProgress::LoadingProgress(3), 0.0f) << "no copy of episode 3 runs";
}

TEST_F(ProductionWiringTest, TheOptionsReloadOfEpisodesTwoToFourNeedsOnlyTheSaveSystem) {
    world_.CreateWith<Qv_Episode03::FrameworkPersistentEngine>("PersistentEngine");
    // Removes the options component but keeps the rest of the engine. The step lets the
    // destruction take effect, and the assertion confirms that the reload cannot use an instance.
    engine::Object::Destroy(Qv_Episode03::FrameworkServiceLocator::Options());
    world_.Step();
    ASSERT_EQ(Qv_Episode03::FrameworkServiceLocator::Options(), nullptr);
    const std::string key = Qv_Episode03::FrameworkOptions::GetPrefKeyName(0);
    // With the record deleted, its presence afterwards can only come from the reload.
    SaveLoadUtility::DeleteKey(key);
    ApplicationManager::Instance().ReloadAdventureFramework();
    EXPECT_TRUE(SaveLoadUtility::HasKey(key)) << "the class-level reload stored a default record";
}

TEST_F(ProductionWiringTest, EpisodeOnesPauseReleaseRestoresItsPlayerInputsTimeScale) {
    engine::GameObject* engineObject = world_.CreateObject("GameEngine");
    engineObject->AddComponent<Qv_Episode01::FrameworkServiceLocator>();
    engineObject->AddComponent<Qv_Episode01::FrameworkSceneSettings>();
    // A scale of 0.5 differs from both the paused 0 and the normal 1, so the final check shows
    // that the release took the value from the player input.
    Qv_Episode01::FrameworkServiceLocator::PlayerInput()->timeScale = 0.5f;
    ApplicationManager::PauseAdventureFramework(true);
    // The test stops time itself, so the release has a zero to replace.
    engine::Time::SetTimeScale(0.0);
    ApplicationManager::PauseAdventureFramework(false);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 0.5);
    // The time scale is global, so it goes back to 1 for the tests that follow.
    engine::Time::SetTimeScale(1.0);
}

}  // namespace
