/*
 * Runs scene loads by name, by number and asynchronously against a small set of packed bundles,
 * then judges them by the active scene and by the exact log lines. The fixture packs the bundles,
 * enters "Launcher" and clears the log, so a test starts from a known scene with an empty log. A
 * load call writes its log lines at once, but the active scene is read only after the world has
 * been stepped or run. Two numberings matter throughout: positions in the scene table and indices
 * in the shorter build list, which give different scenes for the same number.
 */
#include <gtest/gtest.h>

#include "BundleTestWorld.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSceneRuntimeManager.h"
#include "bundles/ABSceneUtilities.h"
#include "bundles/ep01/LoadFirstScene.h"
#include "engine/AsyncOperation.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

using engine::LoadSceneMode;
using engine::LogLevel;

class ABSceneRuntimeManagerTest : public ::testing::Test {
protected:
    // The bundles must be on disk before a test asks for one. The log is cleared last, so lines
    // from the set-up cannot satisfy a check or upset an exact error count.
    void SetUp() override {
        bundles_.PackStandardBundles();
        bundles_.EnterScene("Launcher");
        bundles_.Log().Clear();
    }

    // GoogleTest builds a new fixture for each test, so each gets its own world and log.
    BundleTestWorld bundles_;
};

TEST_F(ABSceneRuntimeManagerTest, BundleSceneLoadsByNameThroughItsBundle) {
    ABSceneRuntimeManager::Instance()->LoadScene("[Ep01] Intro", LoadSceneMode::Single);
    const std::string path = bundles_.StreamingPath("ep01_scenes");
    engine::LogCapture& log = bundles_.Log();
    EXPECT_TRUE(
        log.Has(LogLevel::Info, " AB LOG - Loaded asset bundle \"ep01_scenes\" from \"" + path + "\""));
    EXPECT_TRUE(
        log.Has(LogLevel::Info, " AB LOG Loaded scene from asset bundle \"scenes/[Ep01] Intro.json\""));
    // Only the Intro was asked for, yet "Both" is reported too: opening a bundle registers the
    // scenes found in it, not just the wanted one. The Village check below rests on the same rule.
    EXPECT_TRUE(log.Has(LogLevel::Info, " AB LOG Loaded scene from asset bundle \"scenes/Both.json\""));
    ABRuntimeManager* runtime = ABRuntimeManager::Instance();
    EXPECT_TRUE(runtime->HasLoadedSceneName("[Ep01] Village"));
    EXPECT_EQ(runtime->GetSceneData("[Ep01] Intro")->AssetBundlePath, path);
    EXPECT_EQ(runtime->GetSceneData("[Ep01] Intro")->ScenePath, "scenes/[Ep01] Intro.json");

    // The new scene becomes active during the step, so the name and number are read after it. The
    // number 1 is the Intro's position in the scene table.
    bundles_.World().Step();
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep01] Intro");
    EXPECT_EQ(ABSceneRuntimeManager::Instance()->GetCurrentSceneNumber(), 1);

    // The bundle is loaded now: the next scene of it only meets the already-loaded warning.
    log.Clear();
    ABSceneRuntimeManager::Instance()->LoadScene("[Ep01] Village", LoadSceneMode::Single);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        " AB - WARNING - Already loaded asset bundle \"ep01_scenes\" \"" + path + "\""));
    // The search is case-sensitive. The warning says "Already loaded asset bundle", with a small
    // l, so it does not match, and a count of 0 proves that no second open was logged.
    EXPECT_EQ(bundles_.CountContaining("Loaded asset bundle \""), 0u);
    bundles_.World().Step();
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep01] Village");
}

// "Both" exists twice, in the build list and in ep01_scenes, and the build copy has to win.
TEST_F(ABSceneRuntimeManagerTest, BuildListSceneWinsWithoutOpeningTheBundle) {
    ABSceneRuntimeManager::Instance()->LoadScene("Both", LoadSceneMode::Single);
    bundles_.World().Step();
    EXPECT_EQ(bundles_.ActiveSceneName(), "Both");
    // Only the build copy holds an object named "BuildBoth"; the packed copy holds "Root of Both
    // from ep01_scenes". The scene name alone could not tell them apart.
    EXPECT_NE(engine::GameObject::Find("BuildBoth"), nullptr);
    EXPECT_FALSE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("ep01_scenes"));
    EXPECT_EQ(bundles_.CountContaining("asset bundle"), 0u);
}

// Each case stops at a different point: no table record, a record with neither bundle nor build
// entry, a bundle without the scene, a corrupt file, an absent file and a refused name. In each of
// them "Launcher" must stay active.
TEST_F(ABSceneRuntimeManagerTest, ScenesThatCannotLoadLeaveTheCurrentSceneInPlace) {
    const std::string broken = bundles_.StreamingPath("broken");
    const std::string missing = bundles_.StreamingPath("missing");
    // A valid bundle where the escaping name leads must still not be opened.
    bundles_.PackBundle("../outside", {"Escaping"});
    struct Case {
        const char* scene;
        std::vector<std::string> errors;
    };
    // Where the bundle itself cannot be opened or is refused, two errors are expected: one for the
    // bundle and one for the scene that was then not found. "Ghost" gives only the second, because
    // its bundle opens normally.
    const Case cases[] = {
        {"Nowhere", {" AB ERROR - No scene data for scene name \"Nowhere\""}},
        {"Loose", {" AB ERROR - Scene \"Loose\" is not in the bundle nor in the build"}},
        {"Ghost",
         {" AB ERROR - Scene \"Ghost\" has listed asset bundle \"ep01_scenes\" but no scene inside"}},
        {"Broken",
         {"Failed to load AssetBundle \"" + broken + "\"",
          " AB ERROR - Scene \"Broken\" has listed asset bundle \"broken\" but no scene inside"}},
        {"Missing",
         {"Failed to load AssetBundle \"" + missing + "\"",
          " AB ERROR - Scene \"Missing\" has listed asset bundle \"missing\" but no scene inside"}},
        {"Escaping",
         {" AB ERROR - Refused asset bundle name \"../outside\": a bundle name must stay inside the "
          "streaming-assets folder",
          " AB ERROR - Scene \"Escaping\" has listed asset bundle \"../outside\" but no scene inside"}},
    };
    for (const Case& c : cases) {
        bundles_.Log().Clear();
        ABSceneRuntimeManager::Instance()->LoadScene(c.scene, LoadSceneMode::Single);
        // Stepping gives a wrongly queued load the chance to take effect; without it the scene
        // check would pass even if a load had been requested.
        bundles_.World().Step(2);
        for (const std::string& error : c.errors) {
            EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error, error)) << c.scene << ": " << error;
        }
        EXPECT_EQ(bundles_.ActiveSceneName(), "Launcher") << c.scene;
    }
    EXPECT_FALSE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("broken"));
    EXPECT_FALSE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("../outside"));
    EXPECT_FALSE(ABRuntimeManager::Instance()->HasLoadedSceneName("Escaping"));
}

// A synchronous load by number skips the scene table. Number 1 is "[Ep01] Intro" in the table but
// "Both" in the build list, so the active scene shows which numbering was used.
TEST_F(ABSceneRuntimeManagerTest, LoadByNumberGoesToTheBuildListWithTwoErrors) {
    ABSceneRuntimeManager::Instance()->LoadScene(1, LoadSceneMode::Single);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error, "----------------- LOAD SCENE NON ASYNC"));
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "@abtodo LoadScene(int) not yet AB implemeted, will call SceneManager.LoadScene directly"));
    // The exact count makes an extra error fail the test, which the two checks above would not
    // notice.
    EXPECT_EQ(bundles_.Log().CountAt(LogLevel::Error), 2u);
    bundles_.World().Step();
    // Build-list scene 1, not scene number 1 of the table.
    EXPECT_EQ(bundles_.ActiveSceneName(), "Both");
    EXPECT_FALSE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("ep01_scenes"));
}

TEST_F(ABSceneRuntimeManagerTest, EpisodeOnesFirstSceneLoadsBuildSceneOneAfterItsDelay) {
    auto* first = bundles_.World().CreateWith<VTL_Episode01::LoadFirstScene>("LoadFirstScene");
    first->timeOffset = 0.5f;
    first->LoadLevel();
    // The delay is 0.5, so the scene is checked on both sides of it: after 0.4 it is unchanged,
    // and after 0.4 + 0.2 = 0.6 it has been replaced.
    bundles_.World().RunFor(0.4);
    EXPECT_EQ(bundles_.ActiveSceneName(), "Launcher");
    bundles_.World().RunFor(0.2);
    EXPECT_EQ(bundles_.ActiveSceneName(), "Both");
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error, "----------------- LOAD SCENE NON ASYNC"));
}

TEST_F(ABSceneRuntimeManagerTest, AsyncLoadOfABundleSceneOpensTheBundleAndReturnsTheEngineOperation) {
    // Number 3 is looked up in the table as "[Ep02] Intro" and the load goes on by name, which is
    // why the messages of both overloads are expected below.
    auto operation = ABSceneRuntimeManager::Instance()->LoadSceneAsync(3, LoadSceneMode::Single);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "@abtodo LoadSceneAsync(int) not yet AB implemeted, will call SceneManager.LoadSceneAsync directly"));
    EXPECT_TRUE(
        bundles_.Log().Has(LogLevel::Error,
                           "@abtodo LoadSceneAsync(string) not yet AB implemeted, will call mock non-async "
                           "Asset Bundle Load implementation"));
    // Checked before the world is stepped: the bundle is opened inside the call, and only the
    // scene load itself is left to the operation.
    EXPECT_TRUE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("ep02_scenes"));
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(ABSceneRuntimeManager::IsFailedOperation(*operation));
    ASSERT_TRUE(bundles_.World().RunUntil([&] { return operation->IsDone(); }, 1.0));
    EXPECT_EQ(bundles_.ActiveSceneName(), "[Ep02] Intro");
}

// A failed request still returns an operation, not null, and it is already done, so code waiting
// on it does not hang. IsDone cannot tell success from failure here; IsFailedOperation does.
TEST_F(ABSceneRuntimeManagerTest, AsyncLoadOfAnUnknownSceneGivesAFinishedFailedOperation) {
    auto operation = ABSceneRuntimeManager::Instance()->LoadSceneAsync("Nowhere", LoadSceneMode::Single);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error, " AB ERROR - No scene data for scene name \"Nowhere\""));
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(ABSceneRuntimeManager::IsFailedOperation(*operation));
    bundles_.World().Step(2);
    EXPECT_EQ(bundles_.ActiveSceneName(), "Launcher");
}

TEST_F(ABSceneRuntimeManagerTest, AsyncLoadByNumberOutsideTheTableUsesTheBuildIndex) {
    // The table holds numbers 0 to 10, so 11 is the first one past its end. The build list has
    // only indices 0 and 1, so the fallback fails as well.
    auto operation = ABSceneRuntimeManager::Instance()->LoadSceneAsync(11, LoadSceneMode::Single);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "No scene name found for sceneNumber \"11\", calling SceneManager.LoadSceneAsync by "
        "build index instead"));
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(ABSceneRuntimeManager::IsFailedOperation(*operation));

    bundles_.Log().Clear();
    // The other side of the range: a negative number takes the same fallback and is finished
    // without a step.
    auto both = ABSceneRuntimeManager::Instance()->LoadSceneAsync(-1, LoadSceneMode::Single);
    EXPECT_TRUE(bundles_.Log().Contains("No scene name found for sceneNumber \"-1\""));
    EXPECT_TRUE(both->IsDone());
}

TEST_F(ABSceneRuntimeManagerTest, SceneNumbersComeFromTheTableAndFallBackToTheBuildIndex) {
    engine::Scene* launcher = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(ABSceneUtilities::ABbuildIndex(*launcher), 0);
    EXPECT_EQ(bundles_.Log().CountAt(LogLevel::Error), 0u);

    // A scene made at run time is in neither the table nor the build list, so the lookup logs an
    // error and the fallback gives -1. "Launcher" above is found at 0 with no error.
    engine::Scene* loose = engine::SceneManager::CreateScene("Unlisted");
    EXPECT_EQ(ABSceneUtilities::ABbuildIndex(*loose), -1);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error,
                                   "ABbuildIndex - scene name not found in ABSceneDataManager \"Unlisted\""));
}

TEST(ABSceneDataManagerTest, LookupsAndRepeatedNames) {
    ABSceneDataManager table;
    // Records 0 and 2 share the name "A" but have different paths, so the path returned later
    // shows which one was kept.
    table.AllSceneDataList = {ABSceneData(0, "A", "a"), ABSceneData(1, "B", "b"), ABSceneData(2, "A", "a2")};
    table.AllSceneDataList[1].AssetBundleName = "bundle";
    table.AllSceneDataList[2].AssetBundleName = "bundle";
    table.InBuildSceneNameList = {"A", "A"};
    // Created before the rebuild because its log has to receive the error about the repeated name.
    BundleTestWorld bundles;
    // The lists were filled in directly, so the lookups have to be rebuilt before they are
    // queried.
    table.RebuildRuntimeCollections();
    EXPECT_TRUE(bundles.Log().Has(LogLevel::Error,
                                  "AB ERROR ABSceneDataManager RebuildRuntimeCollections - already contains "
                                  "scene name \"A\" at index 2, "
                                  "keeping the first"));
    EXPECT_EQ(table.GetDataForScene("A")->OriginalScenePath, "a");
    EXPECT_TRUE(table.IsSceneNameInBuild("A"));
    EXPECT_FALSE(table.IsSceneNameInBuild("B"));
    EXPECT_EQ(table.GetNameForSceneNumber(-1), "");
    // Three records make 0 to 2 the valid numbers. 3 is just past the end and, like -1, gives an
    // empty name.
    EXPECT_EQ(table.GetNameForSceneNumber(3), "");
    EXPECT_EQ(table.GetNameForSceneNumber(1), "B");
    // Records 1 and 2 both name this bundle, but record 2 was dropped as a repeated "A", so only
    // "B" is left.
    ASSERT_EQ(table.GetSceneDataForAssetBundleName("bundle").size(), 1u);
    EXPECT_EQ(table.GetSceneDataForAssetBundleName("bundle")[0].SceneName, "B");
    EXPECT_TRUE(table.GetSceneDataForAssetBundleName("none").empty());
    EXPECT_FALSE(table.AllSceneDataList[0].IsInAssetBundle());
}

}  // namespace
