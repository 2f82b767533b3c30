/*
 * Runs the scene and resource hooks that the episode copies install against a world of packed test
 * bundles. A copy's hooks must be installed before use; the tests then reach them through the
 * episode's EngineVersionHandler or through FrameworkSeams, and read the outcome from the active
 * scene, the returned assets or the captured log. Scene numbers come from the bundle table, which
 * spans the episodes. The last test builds its own world because it needs the prevention option.
 */
#include <gtest/gtest.h>

#include "adventure/Episode01.h"
#include "adventure/Episode02.h"
#include "adventure/Episode04.h"
#include "adventure/FrameworkSeams.h"
#include "bundles/ABRuntimeManager.h"
#include "core/PersistentObjectRegistry.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "framework_integration/ep01/ResourceSceneSeams.h"
#include "framework_integration/ep02/ResourceSceneSeams.h"
#include "framework_integration/ep04/ResourceSceneSeams.h"
#include "system/bundles/BundleTestWorld.h"

namespace {

using engine::LogLevel;
using Handler = Qv_Episode02::EngineVersionHandler;

class ResourceSceneSeamsTest : public ::testing::Test {
protected:
    // The bundles must be packed before a scene is entered, and the log is cleared last so that
    // tests see just the messages they cause.
    void SetUp() override {
        Qv_Episode02::ResourceSceneSeams::Install();
        bundles_.PackStandardBundles();
        bundles_.World().WriteContent("Resources/VTL_Episode02/References.txt", "references");
        bundles_.EnterScene("Launcher");
        bundles_.Log().Clear();
    }
    // A null asset and an asset of another type both give "<nothing>", because the cast yields
    // null for either; a failed comparison then prints a readable text.
    static std::string Text(const std::shared_ptr<engine::Asset>& asset) {
        auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset);
        return text ? text->Text() : "<nothing>";
    }

    BundleTestWorld bundles_;
};

TEST_F(ResourceSceneSeamsTest, SceneOperationsGoThroughTheBundleRuntime) {
    Handler::OpenScene("[Ep02] Intro");
    EXPECT_TRUE(bundles_.Log().Contains(" AB LOG - Loaded asset bundle \"ep02_scenes\""));
    // The bundle is loaded within the OpenScene call, but the scene change is checked after the
    // world has made a step.
    bundles_.World().Step();
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep02] Intro");
    EXPECT_EQ(Handler::GetCurrentSceneNumber(), 3);

    bundles_.Log().Clear();
    Handler::OpenScene("[Ep02] Intro", false, true);  // the active scene again, without a forced reload
    EXPECT_TRUE(bundles_.Log().Entries().empty());
    // The name and the number 3 both mean the scene that is active now, and CloseScene refuses
    // either form.
    EXPECT_FALSE(Handler::CloseScene("[Ep02] Intro"));
    EXPECT_FALSE(Handler::CloseScene(3));

    // By number through the bundle table: scene number 1 is the first scene of episode 1.
    auto operation = Handler::LoadLevelAsync(1, "");
    ASSERT_NE(operation, nullptr);
    ASSERT_TRUE(bundles_.World().RunUntil([&] { return operation->IsDone(); }, 1.0));
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep01] Intro");
}

TEST_F(ResourceSceneSeamsTest, ObjectsAnswerWithBundleSceneNumbers) {
    engine::GameObject* kept = bundles_.World().CreateObject("Kept");
    engine::Object::KeepAcrossLoads(kept);
    // Loading additively leaves "Launcher" active, so an object from "Both" is not in the active
    // scene, while the kept object counts as being in it.
    engine::SceneManager::LoadScene("Both", engine::LoadSceneMode::Additive);
    bundles_.World().Step();
    engine::GameObject* other = engine::GameObject::Find("BuildBoth");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Handler::ObjectIsInActiveScene(kept));
    EXPECT_FALSE(Handler::ObjectIsInActiveScene(other));
    EXPECT_EQ(Handler::GetSceneInfo(*other).number, 5);

    // An empty scene name has no entry in the bundle table. The lookup logs an error, yet the
    // loose object still counts as being in the active scene.
    engine::Scene* unnamed = engine::SceneManager::CreateScene("");
    engine::GameObject* loose = bundles_.World().CreateObject("Loose");
    engine::SceneManager::MoveToScene(loose, unnamed);
    EXPECT_TRUE(Handler::ObjectIsInActiveScene(loose));
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error,
                                   "ABbuildIndex - scene name not found in ABSceneDataManager \"\""));
}

TEST_F(ResourceSceneSeamsTest, ResourcesAndSpeechLoadByEpisode) {
    // SetUp installs the hooks of episode 2 alone; the other copies used here need their own call.
    Qv_Episode01::ResourceSceneSeams::Install();
    Qv_Episode04::ResourceSceneSeams::Install();
    auto& ep2 = adventure::FrameworkSeams<Qv_Episode02::Ep>::Get();
    EXPECT_EQ(Text(ep2.resourcesLoad("VTL_Episode02/References")), "references");
    EXPECT_EQ(Text(ep2.resourcesLoad("VTL_Episode02/Nothing")), "<nothing>");
    // Episodes 1 to 3 find speech in the bundle asset table, episode 4 in the plain resources.
    EXPECT_EQ(
        Text(adventure::FrameworkSeams<Qv_Episode01::Ep>::Get().speechLoad("VTL_Episode01/Speech/Line")),
        "bundled line");
    // The path is the same as above; the different text shows which store answered.
    EXPECT_EQ(
        Text(adventure::FrameworkSeams<Qv_Episode04::Ep>::Get().speechLoad("VTL_Episode01/Speech/Line")),
        "plain line");
    adventure::FrameworkSeams<Qv_Episode04::Ep>::Get().unloadUnusedAssets();
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Warning, "ABResourcesRuntimeManager.UnloadUnusedAssets"));
}

TEST_F(ResourceSceneSeamsTest, KeptObjectsAreRegisteredForTheLaunchersCleanUp) {
    engine::GameObject* handler = bundles_.World().CreateObject("StateHandler");
    engine::GameObject* other = bundles_.World().CreateObject("KeptByOtherMeans");
    // makePersistent keeps the object across loads and also registers it, whereas KeepAcrossLoads
    // does the first alone. The clean-up goes by the registry, so "KeptByOtherMeans" survives it.
    adventure::FrameworkSeams<Qv_Episode02::Ep>::Get().makePersistent(*handler);
    engine::Object::KeepAcrossLoads(other);
    bundles_.EnterScene("Both");
    // The object must be shown to outlive the scene change first, or its absence later would prove
    // nothing about the clean-up.
    ASSERT_NE(engine::GameObject::Find("StateHandler"), nullptr);
    PersistentObjectRegistry::DestroyAllPersistentObjects();
    bundles_.World().Step();
    EXPECT_EQ(engine::GameObject::Find("StateHandler"), nullptr);
    EXPECT_NE(engine::GameObject::Find("KeptByOtherMeans"), nullptr);
}

TEST(ResourceSceneSeamsGateTest, TheLoadingSceneChangeWaitsForTheGateOnce) {
    BundleTestWorld bundles({.prevention = true});
    Qv_Episode02::ResourceSceneSeams::Install();
    bundles.EnterScene("Launcher");
    auto& seams = adventure::FrameworkSeams<Qv_Episode02::Ep>::Get();
    for (int frame = 0; frame < 3; ++frame) {
        // Asked once a frame, scenesReady must start its wait on the first call and merely report
        // on the later ones; a second start would log "already running".
        EXPECT_FALSE(seams.scenesReady("[Ep02] Intro", 3));
        bundles.World().Step();
    }
    EXPECT_FALSE(bundles.Log().Contains("already running"));
    // The key press is queued and takes effect in the next step, so the gate is asked again only
    // after that.
    engine::Input::QueueKey(engine::KeyCode::P, true);
    bundles.World().Step();
    EXPECT_TRUE(seams.scenesReady("[Ep02] Intro", 3));
    EXPECT_FALSE(ABRuntimeManager::Instance()->isRunningStartWaitingForSceneReadyCRT);
}

}  // namespace
