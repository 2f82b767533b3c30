/*
 * Checks how an asset path is resolved: a listed path is looked up in its bundle first, and the
 * plain resources answer when the bundle or the asset in it cannot be had. The fixture enters the
 * launcher scene and clears the log, so messages found later come from the test itself. Each test
 * prepares the bundle files it needs, as one of them wants a broken file in place of a bundle. The
 * remaining tests cover plain loads by path and type, and the single manager that outlives scene
 * loads.
 */
#include <gtest/gtest.h>

#include "BundleTestWorld.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

namespace {

using engine::LogLevel;
using engine::TextAsset;

class ABResourcesRuntimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundles_.EnterScene("Launcher");
        bundles_.Log().Clear();
    }
    // The marker keeps a null result apart from an asset whose text is empty.
    std::string LoadText(const std::string& path) {
        auto text = ABResourcesRuntimeManager::Instance()->Load<TextAsset>(path);
        return text ? text->Text() : "<nothing>";
    }

    BundleTestWorld bundles_;
};

TEST_F(ABResourcesRuntimeManagerTest, ListedPathsComeFromTheirBundleAndOthersFromResources) {
    bundles_.PackStandardBundles();
    EXPECT_EQ(LoadText("VTL_Episode01/Speech/Line"), "bundled line");
    // No test line opened this bundle; loading the listed path did it.
    EXPECT_TRUE(ABRuntimeManager::Instance()->HasLoadedAssetBundle("ep01_shared"));
    // Listed, but the bundle does not hold it: the plain resource answers.
    EXPECT_EQ(LoadText("VTL_Episode01/Speech/Absent"), "plain absent");
    // The path asked for and the name inside the bundle differ: "VTL_Episode01/Speech/Absent" is
    // looked up as "ep01/absent.txt" in ep01_shared.
    EXPECT_TRUE(bundles_.Log().Contains("No asset \"ep01/absent.txt in asset bundle \"ep01_shared\""));
    EXPECT_EQ(LoadText("Nothing/Here"), "<nothing>");
    // Asked as another type, the bundled text does not fit and the plain load has nothing of that type.
    EXPECT_EQ(ABResourcesRuntimeManager::Instance()->Load<engine::Template>("VTL_Episode01/Speech/Line"),
              nullptr);
}

TEST_F(ABResourcesRuntimeManagerTest, AnUnloadedBundleIsOpenedAgainForItsAsset) {
    bundles_.PackStandardBundles();
    auto first = ABResourcesRuntimeManager::Instance()->Load<TextAsset>("VTL_Episode01/Speech/Line");
    ABRuntimeManager::Instance()->UnloadAssetBundle("ep01_shared", true, false);
    auto second = ABResourcesRuntimeManager::Instance()->Load<TextAsset>("VTL_Episode01/Speech/Line");
    ASSERT_NE(second, nullptr);
    // A different object shows that the asset was read again from the reopened bundle and not
    // served from a cache that outlived the unload.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Text(), "bundled line");
}

TEST_F(ABResourcesRuntimeManagerTest, ABundleThatDoesNotOpenFallsBackToThePlainLoad) {
    // The file exists but is no bundle, so the failure comes from opening it and not from a
    // missing path.
    bundles_.WriteFile(bundles_.StreamingPath("ep01_shared"), "garbage");
    EXPECT_EQ(LoadText("VTL_Episode01/Speech/Line"), "plain line");
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error, "Failed to load AssetBundle \"" + bundles_.StreamingPath("ep01_shared") + "\""));
    // The failed opening does not end the lookup: the fetch still runs, finds no loaded bundle,
    // reports a second error and gives null, after which the plain load answers.
    EXPECT_TRUE(bundles_.Log().Has(
        LogLevel::Error,
        "AB ERROR - ABRuntimeManager.LoadGetAsset - No loaded asset bundle \"ep01_shared\", "
        "returning null"));
}

TEST_F(ABResourcesRuntimeManagerTest, PlainLoadsByPathAndType) {
    // No bundle is packed in this test, so these loads are answered by the resources alone.
    EXPECT_NE(ABResourcesRuntimeManager::ResourcesLoad("VTL_Episode01/Speech/Line"), nullptr);
    EXPECT_NE(ABResourcesRuntimeManager::ResourcesLoad("VTL_Episode01/Speech/Line", typeid(TextAsset)),
              nullptr);
    // The type takes part in the lookup: a text asset lies at this path, so asking for a Template
    // gives null and not an object of the wrong type.
    EXPECT_EQ(ABResourcesRuntimeManager::ResourcesLoad("VTL_Episode01/Speech/Line", typeid(engine::Template)),
              nullptr);
    EXPECT_NE(ABResourcesRuntimeManager::ResourcesLoad<ABSceneDataManager>("ABSceneDataManager"), nullptr);
    EXPECT_EQ(ABResourcesRuntimeManager::ResourcesLoad<ABSceneDataManager>("ABAssetDataManager"), nullptr);
}

TEST_F(ABResourcesRuntimeManagerTest, ManagersAreSingleAndKeptAcrossLoads) {
    ABResourcesRuntimeManager* manager = ABResourcesRuntimeManager::Instance();
    EXPECT_EQ(manager->GetGameObject()->GetName(), "ABResourcesRuntimeManager");
    EXPECT_TRUE(ABRuntimeManager::HasInstance());
    bundles_.World().CreateWith<ABResourcesRuntimeManager>("Second");
    EXPECT_TRUE(bundles_.Log().Has(LogLevel::Warning,
                                   " AB WARNING - Destroying Duplicate ABResourcesRuntimeManager"));
    // The same pointer after a scene load shows that the first instance was kept and not replaced
    // by a new one.
    bundles_.EnterScene("Both");
    EXPECT_EQ(ABResourcesRuntimeManager::Instance(), manager);
}

}  // namespace
