/*
 * Checks how a change of episode swaps bundles before a scene loads, and how AssetBundlesReadyWait
 * holds its caller until the ready gate opens. Setting an episode id keeps the previous one, and
 * the load that follows uses both to unload what belonged to the old episode, load what the new
 * one requires and then load the scene. This is spread over frames, so tests advance the world
 * before they look at bundles, scene name and log. The wait tests build their own worlds because
 * the prevention option is given at construction.
 */
#include <gtest/gtest.h>

#include "BundleTestWorld.h"
#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/AssetBundlesReadyWait.h"
#include "engine/Input.h"

namespace {

using engine::LogLevel;

// The manager pointers are fetched once and used across scene changes, which works because the
// managers outlive scene loads.
class ABRuntimeEpisodeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundles_.PackStandardBundles();
        bundles_.EnterScene("Launcher");
        episodes_ = ABRuntimeEpisodeManager::Instance();
        runtime_ = ABRuntimeManager::Instance();
    }
    // The launcher's new-game road: switch the ids, then load the first scene through the switch.
    void NewGame(int episode, const std::string& scene) {
        // The id has to change first: the load works from the ids as they stand when it is called.
        episodes_->SetNewEpisodeID(episode);
        episodes_->LoadSceneForCurrentEpisode(scene);
    }
    // A sweep is recognised by its warning, so the count covers the time since the log was last
    // cleared.
    std::size_t Sweeps() const {
        return bundles_.Log().Count(LogLevel::Warning, "ABResourcesRuntimeManager.UnloadUnusedAssets");
    }

    BundleTestWorld bundles_;
    ABRuntimeEpisodeManager* episodes_ = nullptr;
    ABRuntimeManager* runtime_ = nullptr;
};

TEST_F(ABRuntimeEpisodeManagerTest, IdsStartAtTheLauncher) {
    EXPECT_EQ(episodes_->CurrentEpisodeID, 0);
    EXPECT_EQ(episodes_->LastEpisodeID, -1);
    EXPECT_EQ(episodes_->GetGameObject()->GetName(), "ABRuntimeEpisodeManager_FORCED");
    episodes_->SetNewEpisodeID(2);
    // Setting an id moves the current one into LastEpisodeID: current 0 and last -1 become current
    // 2 and last 0.
    EXPECT_EQ(episodes_->LastEpisodeID, 0);
    EXPECT_EQ(episodes_->CurrentEpisodeID, 2);
}

TEST_F(ABRuntimeEpisodeManagerTest, SwitchLoadsRequiredBundlesBeforeTheFirstScene) {
    NewGame(1, "[Ep01] Intro");
    // The scene load waits for the unload and required-bundle steps, a frame each.
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_scenes"));
    // Waits for the result and not for a fixed number of frames, with one second as the limit. The
    // checks below mean nothing unless the scene has arrived, hence the assert.
    ASSERT_TRUE(bundles_.World().RunUntil([&] { return bundles_.ActiveSceneName() == "[Ep01] Intro"; }, 1.0));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep01_shared"));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep01_scenes"));
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep02_shared"));
    // Nothing was loaded before, so nothing changed and nothing was swept.
    EXPECT_EQ(Sweeps(), 0u);
}

TEST_F(ABRuntimeEpisodeManagerTest, SameEpisodeAgainLoadsAtOnceWithoutTouchingBundles) {
    NewGame(1, "[Ep01] Intro");
    // Lets the first switch finish, so that its bundles are open before the second request.
    bundles_.World().RunFor(0.2);
    // Going back to the launcher this way leaves the episode ids alone, so episode 1 is still
    // current for the next NewGame.
    bundles_.EnterScene("Launcher");
    bundles_.Log().Clear();

    NewGame(1, "[Ep01] Village");
    // Inside the call: the scene load has been asked for already.
    bundles_.World().Step();
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep01] Village");
    // Both bundles are still open from the first run, so a load or unload message here would mean
    // that the switch ran although the episode stayed the same.
    EXPECT_EQ(bundles_.CountContaining("Loaded asset bundle \""), 0u);
    EXPECT_EQ(bundles_.CountContaining("Unloaded asset bundle"), 0u);
    EXPECT_EQ(Sweeps(), 0u);
}

TEST_F(ABRuntimeEpisodeManagerTest, SwitchUnloadsOnlyTheLastEpisodesBundlesAndSweepsOnce) {
    NewGame(1, "[Ep01] Intro");
    bundles_.World().RunFor(0.2);
    // A bundle of a third episode, loaded as the continue road would, and a required bundle of episode 2.
    runtime_->LoadAssetBundleFromFile("ep03_scenes", ABRuntimeManager::BundleNameToBundlePath("ep03_scenes"));
    // With ep02_shared open in advance, the switch meets a required bundle that is already loaded.
    // It stays loaded, and the attempt to load it again ends in the warning checked last.
    runtime_->LoadAssetBundleFromFile("ep02_shared", ABRuntimeManager::BundleNameToBundlePath("ep02_shared"));
    bundles_.Log().Clear();

    // Last is now 1 and current 2, so the bundles tied to episode 1 are the ones to go.
    NewGame(2, "[Ep02] Intro");
    ASSERT_TRUE(bundles_.World().RunUntil([&] { return bundles_.ActiveSceneName() == "[Ep02] Intro"; }, 1.0));
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_scenes"));  // scene records name episode 1
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_shared"));  // required by episode 1
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep03_scenes"));   // another episode's scenes stay
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep02_shared"));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep02_scenes"));
    // Two bundles were unloaded but one sweep ran: it belongs to the whole unload step, not to
    // each bundle.
    EXPECT_EQ(Sweeps(), 1u);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Warning,
                                   " AB - WARNING - Already loaded asset bundle \"ep02_shared\" \"" +
                                       bundles_.StreamingPath("ep02_shared") + "\""));
}

TEST_F(ABRuntimeEpisodeManagerTest, BundleRequiredByAnotherEpisodeStaysButStillSweeps) {
    // Makes 3 the episode being left. NewGame(1) then runs with last 3 and current 1, while
    // ep02_shared belongs to neither.
    episodes_->SetNewEpisodeID(3);
    runtime_->LoadAssetBundleFromFile("ep02_shared", ABRuntimeManager::BundleNameToBundlePath("ep02_shared"));
    bundles_.Log().Clear();
    NewGame(1, "[Ep01] Intro");
    ASSERT_TRUE(bundles_.World().RunUntil([&] { return bundles_.ActiveSceneName() == "[Ep01] Intro"; }, 1.0));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep02_shared"));
    // No bundle was unloaded, yet the sweep ran. In the switch from a fresh start no bundle was
    // open beforehand and none ran, so an open bundle is enough to cause it.
    EXPECT_EQ(Sweeps(), 1u);
}

TEST_F(ABRuntimeEpisodeManagerTest, PrepareForLoadSwitchesWithoutLoadingAScene) {
    runtime_->LoadAssetBundleFromFile("ep01_shared", ABRuntimeManager::BundleNameToBundlePath("ep01_shared"));
    // Makes ep01_shared a bundle of the episode being left; otherwise the switch below would have
    // no reason to unload it.
    episodes_->SetNewEpisodeID(1);
    // PrepareForLoad is a routine that needs frames to run, and it sets the new id itself: the
    // test never calls SetNewEpisodeID(2), yet the ids end as 1 and 2.
    episodes_->StartRoutine(episodes_->PrepareForLoad(2));
    bundles_.World().RunFor(0.2);
    EXPECT_EQ(episodes_->LastEpisodeID, 1);
    EXPECT_EQ(episodes_->CurrentEpisodeID, 2);
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_shared"));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep02_shared"));
    EXPECT_EQ(bundles_.ActiveSceneName(), "Launcher");
}

TEST(AssetBundlesReadyWaitTest, WithoutPreventionTheGateOpensInsideTheConstructor) {
    BundleTestWorld bundles({.prevention = false, .logReadyEvents = true});
    bundles.EnterScene("Launcher");
    AssetBundlesReadyWait wait("[Ep01] Intro", 1);
    // No step is taken between the constructor and this check, so the caller would not lose a
    // frame.
    EXPECT_FALSE(wait.KeepWaiting());
    EXPECT_FALSE(ABRuntimeManager::Instance()->isRunningStartWaitingForSceneReadyCRT);
    // The wait is still in scope but has already taken its listener off, as it needs to hear of
    // the gate only once.
    EXPECT_EQ(ABRuntimeManager::Instance()->OnAssetBundlesReady.ListenerCount(), 0u);
    EXPECT_TRUE(
        bundles.Log().Has(LogLevel::Warning, "AB AssetBundlesReadyWait 1 with sceneInfo [Ep01] Intro 1"));
    EXPECT_TRUE(
        bundles.Log().Has(LogLevel::Error, "AB In StartWaitingForSceneReadyCRT, will continue by itself!"));
    EXPECT_TRUE(bundles.Log().Has(LogLevel::Warning, "AB OnAssetBundlesReadyListener Invoked!"));
}

TEST(AssetBundlesReadyWaitTest, WithPreventionOnePressOfPReleasesEveryWait) {
    BundleTestWorld bundles({.prevention = true});
    bundles.EnterScene("Launcher");
    AssetBundlesReadyWait first("A", 1);
    // Built while the gate routine started by the first wait is still running. The runtime reports
    // that instead of starting a second routine, and this wait listens to the same event.
    AssetBundlesReadyWait second("B", 2);
    EXPECT_TRUE(
        bundles.Log().Has(LogLevel::Error, "AB In StartWaitingForSceneReadyCRT, press P to continue!"));
    EXPECT_TRUE(bundles.Log().Has(LogLevel::Error,
                                  "ABRuntimeManager error - already running StartWaitingForSceneReadyCRT!"));
    // Frames alone must not open the gate; with prevention on it needs the key.
    bundles.World().Step(5);
    EXPECT_TRUE(first.KeepWaiting());
    EXPECT_TRUE(second.KeepWaiting());

    // The key is only queued here and takes effect during the next Step.
    engine::Input::QueueKey(engine::KeyCode::P, true);
    bundles.World().Step();
    EXPECT_FALSE(first.KeepWaiting());
    EXPECT_FALSE(second.KeepWaiting());
    EXPECT_FALSE(ABRuntimeManager::Instance()->isRunningStartWaitingForSceneReadyCRT);
}

TEST(AssetBundlesReadyWaitTest, AWaitGoneBeforeTheGateOpensIsNotCalled) {
    BundleTestWorld bundles({.prevention = true});
    bundles.EnterScene("Launcher");
    { AssetBundlesReadyWait gone("A", 1); }
    // The listener went away with the wait at the closing brace, so the gate cannot call into a
    // destroyed object later.
    EXPECT_EQ(ABRuntimeManager::Instance()->OnAssetBundlesReady.ListenerCount(), 0u);
    engine::Input::QueueKey(engine::KeyCode::P, true);
    bundles.World().Step();
    // The routine belongs to the runtime and not to the wait that started it, so it still runs to
    // its end when the key arrives.
    EXPECT_FALSE(ABRuntimeManager::Instance()->isRunningStartWaitingForSceneReadyCRT);
}

}  // namespace
