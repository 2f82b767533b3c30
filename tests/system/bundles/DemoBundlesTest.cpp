/*
 * Runs the game's own content and its built bundles through the loading path instead of a made-up
 * set. The fixture copies the built bundles into the world's streaming-assets folder and starts
 * from an empty scene named "Start". Tests then set an episode, load one of its scenes and step
 * the world until that scene is active. They check the scene table, the loading and unloading of
 * bundles between episodes, damaged bundle files and the fade of the loading screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameTypes.h"
#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSceneRuntimeManager.h"
#include "bundles/CustomLoadingScreen.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// The game's own content and the bundles the build packed from it.
class DemoBundlesTest : public ::testing::Test {
protected:
    // Options is static because it is called while the members are still being initialised, so it
    // must not depend on them.
    DemoBundlesTest() : world_(Options()) {}

    static engine::testing::TestWorld::Options Options() {
        engine::testing::TestWorld::Options options;
        options.contentFolder = std::string(VANTRELL_SOURCE_DIR) + "/content";
        return options;
    }

    void SetUp() override {
        RegisterGameTypes();
        for (const auto& entry : fs::directory_iterator(VANTRELL_STREAMING_DIR)) {
            // The tests work on copies, so one of them can delete or overwrite a bundle without
            // changing the build output that other tests read.
            fs::copy(entry.path(),
                     fs::path(engine::Application::StreamingAssetsPath()) / entry.path().filename(),
                     fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        }
        // A scene of the test's own, so that nothing but bundle scenes comes from the demo content.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Start"));
    }

    // Needs an active scene, which SetUp provides.
    std::string Active() const { return engine::SceneManager::GetActiveScene()->Name(); }
    std::size_t LoadedBundleLines() const {
        std::size_t count = 0;
        for (const auto& entry : log_.Entries()) {
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test and a message that merely quotes the text is not counted.
            count += entry.message.rfind(" AB LOG - Loaded asset bundle ", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // The launcher's new-game road into an episode.
    void NewGame(int episode, const std::string& scene) {
        // The episode is set first because the load that follows works on the current episode.
        ABRuntimeEpisodeManager::Instance()->SetNewEpisodeID(episode);
        ABRuntimeEpisodeManager::Instance()->LoadSceneForCurrentEpisode(scene);
        // A fatal failure returns only from this helper, not from the test that called it, so the
        // checks after a NewGame call still run.
        ASSERT_TRUE(world_.RunUntil([&] { return Active() == scene; }, 1.0)) << scene;
    }

    engine::LogCapture log_;
    engine::testing::TestWorld world_;
};

TEST_F(DemoBundlesTest, EveryEpisodeHasAFirstSceneAndAnotherInItsBundles) {
    ABSceneDataManager* table = ABSceneDataManager::Instance();
    ASSERT_NE(table, nullptr);
    for (int episode = 1; episode <= 4; ++episode) {
        int bundleScenes = 0;
        for (const ABSceneData& record : table->AllSceneDataList) {
            // The conditional covers the whole && expression, so a record counts once if it has
            // this episode and also names a bundle.
            bundleScenes += record.EpisodeID == episode && record.IsInAssetBundle() ? 1 : 0;
        }
        EXPECT_GE(bundleScenes, 2) << episode;
    }
    for (std::size_t i = 0; i < table->AllSceneDataList.size(); ++i) {
        // The stored index must equal the record's position, since scene numbers are used as
        // positions in this list.
        EXPECT_EQ(table->AllSceneDataList[i].OriginalBuildIndex, static_cast<int>(i));
    }
}

TEST_F(DemoBundlesTest, EpisodesLoadThroughTheirBundlesAndASecondLoadTouchesNone) {
    // In each pair the first scene has to open the episode's bundles and the second has to find
    // them already loaded.
    const char* scenes[][2] = {{"[Ep01] Intro", "[Ep01] Village"},
                               {"[Ep02] Intro", "[Ep02] Harbour"},
                               {"[Ep03] Intro", "[Ep03] Tower"},
                               {"[Ep04] Intro", "[Ep04] Forest"}};
    for (int episode = 1; episode <= 4; ++episode) {
        const std::string bundle = "vtl_ep0" + std::to_string(episode) + "_scenes";
        log_.Clear();
        NewGame(episode, scenes[episode - 1][0]);
        EXPECT_TRUE(log_.Has(LogLevel::Info, " AB LOG - Loaded asset bundle \"" + bundle + "\" from \"" +
                                                 ABRuntimeManager::BundleNameToBundlePath(bundle) + "\""));
        // Bundles of assets only say so at error level on every load; no bundle or scene load may fail.
        EXPECT_TRUE(
            log_.Has(LogLevel::Error, "AB LOG Post Load Scenes - No scenes in the AssetBundle \"vtl_ep0" +
                                          std::to_string(episode) + "_shared\""));
        // The error-level line about the shared bundle starts with "AB LOG", so it does not trip
        // this search.
        EXPECT_FALSE(log_.Contains("AB ERROR")) << episode;
        EXPECT_FALSE(log_.Contains("Failed to load")) << episode;
        EXPECT_FALSE(log_.Contains("not loaded")) << episode;
        const ABSceneData* record = ABSceneDataManager::Instance()->GetDataForScene(scenes[episode - 1][0]);
        ASSERT_NE(record, nullptr) << scenes[episode - 1][0];
        EXPECT_EQ(ABSceneRuntimeManager::Instance()->GetCurrentSceneNumber(), record->OriginalBuildIndex);

        // Cleared between the two loads, so the zero count below covers the second scene alone and
        // not the bundles opened for the first.
        log_.Clear();
        NewGame(episode, scenes[episode - 1][1]);
        EXPECT_EQ(LoadedBundleLines(), 0u) << episode;
        EXPECT_FALSE(log_.Contains("Unloaded asset bundle")) << episode;
    }
    // Only the last episode's bundles are left, in the order the table loaded them.
    EXPECT_EQ(ABRuntimeManager::Instance()->GetAllLoadedAssetBundleNames(),
              (std::vector<std::string>{"vtl_ep04_shared", "vtl_ep04_scenes"}));
}

TEST_F(DemoBundlesTest, MissingOrCorruptBundleReportsAndKeepsTheCurrentScene) {
    const std::string streaming = engine::Application::StreamingAssetsPath();
    fs::remove(fs::path(streaming) / "vtl_ep02_scenes");
    // The space after \x04 is needed: a hex escape takes in every hex digit that follows, and the
    // c of "cut" is one.
    std::ofstream(fs::path(streaming) / "vtl_ep03_scenes", std::ios::binary) << "PK\x03\x04 cut short";
    // Episode 1 is left intact, so there is a real bundle scene to fall back on. Both damaged
    // files are prepared beforehand, so neither bundle has been opened yet.
    NewGame(1, "[Ep01] Intro");
    struct Case {
        const char* scene;
        const char* bundle;
    };
    for (const Case c : {Case{"[Ep02] Intro", "vtl_ep02_scenes"}, Case{"[Ep03] Tower", "vtl_ep03_scenes"}}) {
        log_.Clear();
        ABSceneRuntimeManager::Instance()->LoadScene(c.scene, engine::LoadSceneMode::Single);
        // The steps give a wrongly started load time to replace the scene before the name is
        // checked.
        world_.Step(3);
        EXPECT_TRUE(log_.Has(LogLevel::Error, "Failed to load AssetBundle \"" +
                                                  ABRuntimeManager::BundleNameToBundlePath(c.bundle) + "\""));
        EXPECT_TRUE(log_.Has(LogLevel::Error, std::string(" AB ERROR - Scene \"") + c.scene +
                                                  "\" has listed asset bundle \"" + c.bundle +
                                                  "\" but no scene inside"));
        EXPECT_EQ(Active(), "[Ep01] Intro");
    }
}

TEST_F(DemoBundlesTest, LoadingScreenComesFromItsTemplateAndFadesTheEpisodeIn) {
    VTL_123::CustomLoadingScreen* screen = VTL_123::CustomLoadingScreen::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CanvasGroup.Get(), nullptr);
    ASSERT_NE(screen->LoadingText.Get(), nullptr);
    // A repeated call must return the same object, not make a second screen from the template.
    EXPECT_EQ(VTL_123::CustomLoadingScreen::Instance(), screen);
    bool black = false;
    screen->FadeToBlack([&] { black = true; });
    // The callback sets the flag when the fade has ended, so the world is run until then, for at
    // most 2.0. The canvas has to be enabled at that point to cover the scene change.
    ASSERT_TRUE(world_.RunUntil([&] { return black; }, 2.0));
    EXPECT_TRUE(screen->LoadingCanvas->IsEnabled());
    NewGame(1, "[Ep01] Intro");
    // Nothing in the test asks for the fade back; the episode load must start it. The screen
    // pointer is still used here, so the object has to survive the change of scene.
    EXPECT_TRUE(world_.RunUntil(
        [&] { return screen->CurrentFadeState == VTL_123::CustomLoadingScreen::FadeStateType::Transparent; },
        2.0));
    EXPECT_FALSE(screen->Canvas->IsEnabled());
}

}  // namespace
