/*
 * Exercises ABRuntimeManager together with its loader and the data tables behind it. Loading a
 * bundle registers it and its scenes by name, fetching an asset puts it in a cache, and unloading
 * has to take all of this out again; the tests check both directions. Many outcomes show up as log
 * messages, so the log is cleared after start-up and again before the steps under test. The table
 * tests at the end fill tables by hand to provoke repeated and stale entries, and also read the
 * ones stored as data assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BundleTestWorld.h"
#include "bundles/ABAssetDataManager.h"
#include "bundles/ABLoaderAbstract.h"
#include "bundles/ABRequiredBundleDataManager.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "engine/BundleChecksum.h"
#include "engine/TextAsset.h"

namespace {

using engine::LogLevel;

// The bundles are packed before the scene is entered, and the log is cleared last so that start-up
// messages cannot satisfy a check.
class ABRuntimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundles_.PackStandardBundles();
        bundles_.EnterScene("Launcher");
        runtime_ = ABRuntimeManager::Instance();
        bundles_.Log().Clear();
    }
    // This load is complete when it returns, so tests can check the result without taking a step.
    void Load(const std::string& name) {
        runtime_->LoadAssetBundleFromFile(name, ABRuntimeManager::BundleNameToBundlePath(name));
    }
    // Binary mode matters: text mode may translate line endings on some platforms, which would
    // change the bytes and with them the checksum.
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    BundleTestWorld bundles_;
    ABRuntimeManager* runtime_ = nullptr;
};

TEST_F(ABRuntimeManagerTest, OneRuntimeSurvivesSceneLoadsWithItsLoader) {
    EXPECT_TRUE(ABRuntimeManager::HasInstance());
    EXPECT_EQ(runtime_->GetGameObject()->GetName(), "ABRuntimeManager");
    // The next line goes through this handle, so the test stops here when it is empty.
    ASSERT_NE(runtime_->ABLoaderInstance.Get(), nullptr);
    EXPECT_EQ(runtime_->ABLoaderInstance->GetPath("x"), bundles_.StreamingPath("x"));

    // The newcomer finds an instance already in place and gives way with a warning. Instance must
    // go on returning the first one, also after a scene load.
    bundles_.World().CreateWith<ABRuntimeManager>("Second");
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Warning, " AB WARNING - Destroying Duplicate ABRuntimeManager"));
    bundles_.EnterScene("Both");
    EXPECT_EQ(ABRuntimeManager::Instance(), runtime_);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

TEST_F(ABRuntimeManagerTest, LoadingTwiceOnlyWarnsAndBundlesWithoutScenesSayso) {
    Load("ep01_scenes");
    Load("ep01_scenes");
    // One message for two loads: the second call stops before the scenes would be registered
    // again.
    EXPECT_EQ(
        bundles_.Log().Count(LogLevel::Info, " AB LOG Loaded scene from asset bundle \"scenes/Both.json\""),
        1u);
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Warning,
                                   " AB - WARNING - Already loaded asset bundle \"ep01_scenes\" \"" +
                                       bundles_.StreamingPath("ep01_scenes") + "\""));
    Load("ep01_shared");
    // Logged at Error level although the load succeeded: the bundle merely holds no scenes, and it
    // is registered all the same, as the next check shows.
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error,
                                   "AB LOG Post Load Scenes - No scenes in the AssetBundle \"ep01_shared\""));
    EXPECT_TRUE(runtime_->HasLoadedAssetBundle("ep01_shared"));
    EXPECT_EQ(runtime_->GetAllLoadedAssetBundleNames(),
              (std::vector<std::string>{"ep01_scenes", "ep01_shared"}));
}

TEST_F(ABRuntimeManagerTest, SceneInTwoBundlesKeepsTheFirstRegistration) {
    // Repeats one scene name of ep01_scenes and adds a new one, so that a clash and a normal
    // registration happen within the same load.
    bundles_.PackBundle("dupe", {"[Ep01] Intro", "Other"});
    Load("ep01_scenes");
    // The order decides the outcome: ep01_scenes came first, so its record for "[Ep01] Intro"
    // stays.
    Load("dupe");
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR LoadedScenesDict already contains scene path \"scenes/[Ep01] Intro.json\""));
    EXPECT_EQ(runtime_->GetSceneData("[Ep01] Intro")->AssetBundlePath, bundles_.StreamingPath("ep01_scenes"));
    // The clash costs only the repeated scene; the other scene of the bundle is still registered.
    EXPECT_TRUE(runtime_->HasLoadedSceneName("Other"));
}

TEST_F(ABRuntimeManagerTest, AssetCacheKeepsTheFirstObjectUntilItsBundleUnloads) {
    // This call does not open bundles. Unlike a load by listed path through
    // ABResourcesRuntimeManager, it reports the closed bundle and gives null.
    EXPECT_EQ(runtime_->LoadGetAsset<engine::TextAsset>("ep01/line.txt", "ep01_shared"), nullptr);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR - ABRuntimeManager.LoadGetAsset - No loaded asset bundle \"ep01_shared\", "
        "returning null"));
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_shared"));

    Load("ep01_shared");
    auto first = runtime_->LoadGetAsset<engine::TextAsset>("ep01/line.txt", "ep01_shared");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text(), "bundled line");
    // The second fetch returns the identical object, so callers share one instance while the
    // bundle stays loaded.
    EXPECT_EQ(runtime_->LoadGetAsset<engine::TextAsset>("ep01/line.txt", "ep01_shared"), first);
    // Keyed by asset name alone: another bundle's name still finds the cached object.
    EXPECT_EQ(runtime_->LoadGetAsset<engine::TextAsset>("ep01/line.txt", "ep02_shared"), first);
    EXPECT_EQ(runtime_->LoadGetAsset<engine::TextAsset>("ep01/none.txt", "ep01_shared"), nullptr);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR - ABRuntimeManager.LoadGetAsset - No asset \"ep01/none.txt in asset bundle "
        "\"ep01_shared\", returning null"));

    runtime_->UnloadAssetBundle("ep01_shared", true, false);
    // Unloading must clear the cache by asset name as well as the list of names kept per bundle.
    // If the cache entry stayed, the fetch after the reload would return the old object.
    EXPECT_TRUE(runtime_->LoadedAssetNameToAssetDict.empty());
    EXPECT_TRUE(runtime_->LoadedAssetBundleNameToAssetNameListDict.empty());
    Load("ep01_shared");
    auto second = runtime_->LoadGetAsset<engine::TextAsset>("ep01/line.txt", "ep01_shared");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(ABRuntimeManagerTest, UnloadLeavesNothingRegistered) {
    Load("ep01_scenes");
    bundles_.Log().Clear();
    // With both flags true, the unload also sweeps unused assets. The last block of this test
    // passes false for both and expects no sweep.
    runtime_->UnloadAssetBundle("ep01_scenes", true, true);
    engine::LogCapture& log = bundles_.Log();
    // No asset was fetched from this bundle, so it has no list of asset names. That is a normal
    // case and is logged as Info.
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        " AB LOG - PreUnloadAssetBundleUnloadAssets - asset bundle name "
                        "\"ep01_scenes\" was not in LoadedAssetBundleToAssetNameDict"));
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        " AB LOG - PreUnloadAssetBundleUnloadSceneAssets - Unloaded scene "
                        "\"[Ep01] Intro\" from asset bundle \"scenes/[Ep01] Intro.json\""));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "ABResourcesRuntimeManager.UnloadUnusedAssets"));
    EXPECT_TRUE(log.Has(LogLevel::Info, " AB LOG - Unloaded asset bundle objects \"ep01_scenes\""));
    EXPECT_FALSE(runtime_->HasLoadedAssetBundle("ep01_scenes"));
    EXPECT_FALSE(runtime_->HasLoadedSceneName("[Ep01] Intro"));
    // The runtime's own tables are not enough: the engine must have let go of the bundle too, and
    // the scene must no longer be loadable.
    EXPECT_TRUE(engine::ContentBundle::GetAllLoadedBundles().empty());
    EXPECT_FALSE(engine::SceneManager::CanLoad("[Ep01] Intro"));

    // Unloading a name that is no longer registered reports an error and changes nothing that the
    // test relies on afterwards.
    runtime_->UnloadAssetBundle("ep01_scenes", true, false);
    EXPECT_TRUE(log.Has(LogLevel::Error, " AB ERROR - No asset bundle with name \"ep01_scenes\" to unload"));

    Load("ep01_shared");
    log.Clear();
    runtime_->UnloadAssetBundle("ep01_shared", false, false);
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        " AB LOG - PreUnloadAssetBundleUnloadSceneAssets - No scenes in the "
                        "AssetBundle \"ep01_shared\""));
    EXPECT_FALSE(log.Contains("UnloadUnusedAssets"));
}

TEST_F(ABRuntimeManagerTest, DictionaryDumpListsEverySectionInLoadOrder) {
    Load("ep02_shared");
    Load("ep02_scenes");
    // The fetch fills the last two sections of the dump, which list assets only after they have
    // been fetched.
    ASSERT_NE(runtime_->LoadGetAsset<engine::TextAsset>("ep02/line.txt", "ep02_shared"), nullptr);
    bundles_.Log().Clear();
    runtime_->LogLoadedDictionaryContent();
    // The dump is a single message compared as a whole, so its headings, counts and line breaks
    // all matter. The bundles appear as loaded; sorted by name, ep02_scenes would come before
    // ep02_shared.
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Info,
        " AB LOG - Loaded Dictionary Content (hint: look at the entire log message)\n"
        "Loaded Asset Bundle Name - Asset Bundle\nCount = 2\n- ep02_shared\n- ep02_scenes\n"
        "Loaded Scene Name - Scene Runtime AB Data Dict\nCount = 1\n- [Ep02] Intro\n"
        "Loaded Asset Bundle name - Asset Name List Dict\nCount = 1\n- ep02_shared\n"
        "Loaded Asset Name - Asset Object Dict\nCount = 1\n- ep02/line.txt\n"
        "-----------------------------------"));
}

TEST_F(ABRuntimeManagerTest, LoadedBundlesAreListedInLoadOrderAndAReloadGoesLast) {
    // The names are deliberately out of alphabetical order, so a table that sorts its keys would
    // fail the check below.
    for (const char* name : {"ep03_scenes", "ep01_shared", "ep02_scenes", "ep01_scenes"}) {
        Load(name);
    }
    EXPECT_EQ(runtime_->GetAllLoadedAssetBundleNames(),
              (std::vector<std::string>{"ep03_scenes", "ep01_shared", "ep02_scenes", "ep01_scenes"}));
    runtime_->UnloadAssetBundle("ep01_shared", true, false);
    Load("ep01_shared");
    // Removing ep01_shared closes the gap without moving the others, and loading it again appends
    // it. It moves from second place to fourth, while ep03_scenes, ep02_scenes and ep01_scenes
    // keep their order.
    EXPECT_EQ(runtime_->GetAllLoadedAssetBundleNames(),
              (std::vector<std::string>{"ep03_scenes", "ep02_scenes", "ep01_scenes", "ep01_shared"}));
    // A copy of the runtime's tables finds what the original finds.
    const auto copy = runtime_->LoadedSceneNameToSceneRuntimeABDataDict;
    // Asserted because the next line dereferences the iterator.
    ASSERT_NE(copy.find("[Ep02] Intro"), copy.end());
    EXPECT_EQ(copy.find("[Ep02] Intro")->second.AssetBundlePath, bundles_.StreamingPath("ep02_scenes"));
    EXPECT_EQ(copy.size(), runtime_->LoadedSceneNameToSceneRuntimeABDataDict.size());
}

TEST_F(ABRuntimeManagerTest, FetchedBundleLoadsOnlyWithAMatchingChecksum) {
    const std::string path = bundles_.StreamingPath("ep03_scenes");
    // The expected value is computed from the packed file itself, so the test does not depend on
    // the exact bytes of the bundle.
    const std::string good = engine::BundleChecksum::Sha256Hex(ReadFile(path));
    // As long as a real SHA-256 in hex, 64 digits, so it is refused for its value and not for its
    // length.
    const std::string bad(64, '0');
    struct Case {
        const char* what;
        std::string checksum;
        bool loads;
    };
    // The matching case has to come last. Once it has loaded the bundle, its scene stays
    // registered, and a refusal checked after it would wrongly find the scene.
    const Case cases[] = {
        {"no checksum", "", false}, {"wrong checksum", bad, false}, {"matching", good, true}};
    for (const Case& c : cases) {
        bundles_.Log().Clear();
        // Fresh for each case, so a callback that came twice or not at all shows up as a count
        // other than 1.
        int calls = 0;
        engine::ContentBundle* result = nullptr;
        // An empty checksum does not switch the check off: it is refused just like a wrong one,
        // and the callback then receives null.
        runtime_->LoadAssetBundleAsyncDownloadHandler(
            "ep03_scenes", "file://" + path, c.checksum,
            [&](const std::string&, const std::string&, engine::ContentBundle* bundle) {
                ++calls;
                result = bundle;
            });
        // The callback writes to locals of this loop through references, so it has to run before
        // the iteration ends; these two steps give it the time.
        bundles_.World().Step(2);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(result != nullptr, c.loads) << c.what;
        EXPECT_EQ(runtime_->HasLoadedSceneName("[Ep03] Intro"), c.loads) << c.what;
        EXPECT_EQ(bundles_.Log().Contains("Failed to load AssetBundle \"file://" + path + "\" with error"),
                  !c.loads)
            << c.what;
    }
}

TEST_F(ABRuntimeManagerTest, AsyncFileLoadRegistersOrReportsAndAlwaysCallsBack) {
    std::vector<bool> results;
    auto callback = [&](const std::string&, const std::string&, engine::ContentBundle* b) {
        results.push_back(b != nullptr);
    };
    runtime_->LoadAssetBundleAsyncFromFile("ep02_scenes", bundles_.StreamingPath("ep02_scenes"), callback);
    // Started before the first request has been stepped, so a good and a failing load are under
    // way together. The failing one must call back too, or its caller would wait forever.
    runtime_->LoadAssetBundleAsyncFromFile("broken", bundles_.StreamingPath("broken"), callback);
    bundles_.World().Step(2);
    runtime_->LoadAssetBundleAsyncFromFile("ep02_scenes", bundles_.StreamingPath("ep02_scenes"), callback);
    // The third request has had no step of its own. Its bundle is already loaded, so the callback
    // came at once and with a bundle, not with null.
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(runtime_->HasLoadedSceneName("[Ep02] Intro"));
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Error,
                                   "Failed to load AssetBundle \"" + bundles_.StreamingPath("broken") +
                                       "\" with error\"Unknown error - ContentBundleRequest\""));
}

TEST_F(ABRuntimeManagerTest, LoaderReportsEachRequestOnce) {
    ABLoaderAbstract* loader = runtime_->ABLoaderInstance.Get();
    ASSERT_NE(loader, nullptr);
    std::vector<std::string> loaded;
    // Goes to the loader directly, without the runtime. The callbacks have run by the time the
    // calls return, which is why no step is needed before the check.
    loader->LoadAssetBundle("ep02_scenes", [&](const std::string& name, engine::ContentBundle* b) {
        loaded.push_back(name + (b != nullptr ? " ok" : " none"));
    });
    // A failed load still reports, with a null bundle, so the caller can tell the end of a request
    // from silence.
    loader->LoadAssetBundle("missing", [&](const std::string& name, engine::ContentBundle* b) {
        loaded.push_back(name + (b != nullptr ? " ok" : " none"));
    });
    EXPECT_EQ(loaded, (std::vector<std::string>{"ep02_scenes ok", "missing none"}));
    // The request for ep02_scenes has already been answered and its active entry removed, so a
    // second report finds nothing to match and is logged as an error.
    loader->BundleLoaded("ep02_scenes", nullptr);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR - No asset bundle with name \"ep02_scenes\" found in active loading data!"));
    // The entry is planted by hand because requests made here finish before they return, and none
    // would be found in progress otherwise.
    loader->ActiveABLoadingData["busy"] = ABLoadingData{"busy", nullptr};
    loader->LoadAssetBundle("busy", nullptr);
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR - Request for loading asset bundle name \"busy\" is already in progress!"));
}

TEST(BundleTablesTest, RepeatedEntriesAreReportedAndTheFirstKept) {
    // Present for its log; the tables below are local objects and not the shared instances.
    BundleTestWorld bundles;
    ABAssetDataManager assets;
    // Each entry pairs an asset name in the bundle with the name used for loading. "Same" occurs
    // in both packs, so the second pack, at index 1, is the one reported.
    assets.AssetDataPackList = {{"one", {{"a.txt", "Same"}, {"b.txt", "Other"}}},
                                {"two", {{"c.txt", "Same"}}}};
    // The list was assigned directly, so the lookup collections have to be rebuilt from it before
    // the first query.
    assets.RebuildRuntimeCollections();
    EXPECT_TRUE(bundles.Log().Has(
        LogLevel::Error,
        "AB ERROR ABAssetDataManager RebuildRuntimeCollections - already contains key \"Same\" "
        "from AssetDataPack BundleName \"two\" at index 1"));
    std::optional<ABIntPair> index;
    ASSERT_NE(assets.GetAssetDataPackByAssetName("Same", index), nullptr);
    EXPECT_EQ(assets.GetAssetDataPackByAssetName("Same", index)->AssetBundleName, "one");
    // "Same" resolves to the first entry of the first pack, so its position among that pack's
    // names is 0.
    EXPECT_EQ(index->IndexResourceLoadingNames, 0);
    EXPECT_EQ(assets.GetAssetDataPackByAssetName("Nothing", index), nullptr);
    // A miss also empties the out parameter, which still held the position from the lookup before.
    EXPECT_FALSE(index.has_value());
    // Both packs are removed without a rebuild, so the lookup still maps "Other" to a place in a
    // list that is now empty. The query has to check that position before using it, and it gives
    // null with an error.
    assets.AssetDataPackList.pop_back();
    assets.AssetDataPackList.pop_back();
    EXPECT_EQ(assets.GetAssetDataPackByAssetName("Other", index), nullptr);
    EXPECT_TRUE(
        bundles.Log().Has(LogLevel::Error,
                          "AB ERROR ABAssetDataManager - Invalid index ABIntPair for assetName=\"Other\", "
                          "returning null"));

    ABRequiredBundleDataManager required;
    required.AllRequiredBundleDataList = {{"shared", 1}, {"shared", 2}};
    // There is no rebuild call here: the first query builds the lookup itself, and the repeated
    // name is reported on that occasion.
    EXPECT_EQ(required.GetDataForAssetBundleName("shared")->EpisodeID, 1);
    EXPECT_TRUE(
        bundles.Log().Has(LogLevel::Error,
                          "AB ERROR ABRequiredBundleDataManager RebuildRuntimeCollections - already contains "
                          "asset bundle name \"shared\" at index 1, keeping the first"));
    EXPECT_EQ(required.GetDataForAssetBundleName("none"), nullptr);
}

TEST(BundleTablesTest, TablesLoadFromTheirDataAssets) {
    BundleTestWorld bundles;
    ASSERT_NE(ABSceneDataManager::Instance(), nullptr);
    // These sizes follow the stored tables, 11 scene records and 3 required bundles, so adding or
    // removing a record means changing the number here.
    EXPECT_EQ(ABSceneDataManager::Instance()->AllSceneDataList.size(), 11u);
    ASSERT_NE(ABRequiredBundleDataManager::Instance(), nullptr);
    EXPECT_EQ(ABRequiredBundleDataManager::Instance()->AllRequiredBundleDataList.size(), 3u);
    ASSERT_NE(ABAssetDataManager::Instance(), nullptr);
    ASSERT_NE(ABSettingsDataManager::Instance(), nullptr);
    EXPECT_NE(ABSettingsDataManager::Instance()->GetLoaderTemplateForCurrentPlatform(), nullptr);

    ABSettingsDataManager settings;
    // The only entry is for a platform other than the current one, which leads the search to the
    // editor loader.
    settings.ABLoaderPerPlatformDataList = {{engine::RuntimePlatform::PS4, nullptr}};
    // Taken from the loaded settings so that the comparison below is between real templates; if
    // this field were left empty, two nulls would match and prove nothing.
    settings.ABLoaderDataInEditor.ABLoaderTemplate =
        ABSettingsDataManager::Instance()->ABLoaderDataInEditor.ABLoaderTemplate;
    EXPECT_EQ(settings.GetLoaderTemplateForCurrentPlatform(), settings.ABLoaderDataInEditor.ABLoaderTemplate);
    // The warning names the platform that was searched for, Android in this world, and not the one
    // found in the list.
    EXPECT_TRUE(bundles.Log().Has(
        LogLevel::Warning, "No ABLoader found for platform " +
                               std::string(engine::RuntimePlatformName(engine::RuntimePlatform::Android)) +
                               ", returning ABLoaderDataInEditor"));
}

}  // namespace
