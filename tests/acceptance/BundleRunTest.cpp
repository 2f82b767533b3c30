// The episodes' scenes and resources come out of the content bundles of the streaming-assets folder,
// as a player going from one episode to another meets them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "RunnerFixture.h"

namespace {

namespace fs = std::filesystem;
using vantrell::acceptance::RunnerTest;

using vantrell::acceptance::kMainMenu;

class BundleRunTest : public RunnerTest {
protected:
    int RunScript(const std::string& content, const std::string& script) {
        Write("script.txt", script);
        return Run("--content '" + content + "' --script '" + Path("script.txt") + "'");
    }

    // A copy of the demo content whose bundle settings have these switches set.
    std::string ContentWithBundleSettings(const nlohmann::json& switches) const {
        fs::copy(DemoContent(), Path("content"), fs::copy_options::recursive);
        const std::string file = "content/Resources/ABSettingsDataManager.json";
        nlohmann::json settings = nlohmann::json::parse(Read(file));
        settings["fields"].update(switches);
        Write(file, settings.dump(2));
        return Path("content");
    }

    static std::string Bundle(const std::string& name) {
        return "\"" + name + "\" from \"" + (fs::path(VANTRELL_STREAMING_DIR) / name).string() + "\"";
    }
};

// A new game of episode 2, its boathouse (whose skipper's voice is an asset of the episode's shared
// bundle), back to the launcher and a new game of episode 3: each episode's bundles open before its
// first scene, and the switch unloads episode 2's bundles, their scenes and the cached voice first.
TEST_F(BundleRunTest, AnEpisodeSwitchUnloadsTheLastEpisodesBundlesBeforeTheNextOnesOpen) {
    const std::string script = std::string() + " 6.0 button " + kMainMenu + "NewGameEp2\n" +
                               " 9.0 button [Ep02] Intro/Canvas/Boathouse\n" +
                               "13.0 button [Ep02] Boathouse/Canvas/BackToLauncher\n" + "18.0 button " +
                               kMainMenu + "NewGameEp3\n" +
                               "23.0 expect [Ep03] Intro/Canvas/BackToLauncher active true\n" + "23.5 quit\n";
    ASSERT_EQ(RunScript(DemoContent(), script), 0) << Read("stderr.txt");
    ExpectInOrder(
        {"clicked " + std::string(kMainMenu) + "NewGameEp2",
         "Info:  AB LOG - Loaded asset bundle " + Bundle("vtl_ep02_shared"),
         "Error: AB LOG Post Load Scenes - No scenes in the AssetBundle \"vtl_ep02_shared\"",
         "Info:  AB LOG - Loaded asset bundle " + Bundle("vtl_ep02_scenes"),
         "Info:  AB LOG Loaded scene from asset bundle \"scenes/[Ep02] Intro.json\"",
         "Warning:  AB - WARNING - Already loaded asset bundle \"vtl_ep02_scenes\"",
         "Info: Scene \"[Ep02] Intro\" loaded", "Info: Scene \"[Ep02] Boathouse\" loaded",
         "clicked " + std::string(kMainMenu) + "NewGameEp3",
         "Info:  AB LOG - PreUnloadAssetBundleUnloadSceneAssets - No scenes in the AssetBundle "
         "\"vtl_ep02_shared\"",
         "Info:  AB LOG - Unloaded asset bundle objects \"vtl_ep02_shared\"",
         "asset bundle name \"vtl_ep02_scenes\" was not in LoadedAssetBundleToAssetNameDict",
         "Info:  AB LOG - PreUnloadAssetBundleUnloadSceneAssets - Unloaded scene \"[Ep02] Intro\" from "
         "asset bundle \"scenes/[Ep02] Intro.json\"",
         "Info:  AB LOG - Unloaded asset bundle objects \"vtl_ep02_scenes\"",
         "Warning: ABResourcesRuntimeManager.UnloadUnusedAssets",
         "Info:  AB LOG - Loaded asset bundle " + Bundle("vtl_ep03_shared"),
         "Info:  AB LOG - Loaded asset bundle " + Bundle("vtl_ep03_scenes"),
         "Info: Scene \"[Ep03] Intro\" loaded"});
    // The shared bundle had the skipper's voice in the asset cache, so its unload found a list to drop.
    EXPECT_EQ(Read("log.txt").find("\"vtl_ep02_shared\" was not in LoadedAssetBundleToAssetNameDict"),
              std::string::npos)
        << Read("log.txt");
}

// With the scene-load prevention of the bundle settings on, a framework scene change waits at the
// bundles-ready gate until P is pressed; the voice of the line said there is looked up through the
// bundles' asset table.
TEST_F(BundleRunTest, TheBundlesReadyGateHoldsTheEpisodesSceneChangeUntilItOpens) {
    const std::string content = ContentWithBundleSettings({{"UseABSceneLoadPrevention", true},
                                                           {"LogABReadyEvents", true},
                                                           {"LogLoadingFromABResources", true}});
    const std::string script =
        std::string() + " 6.0 button " + kMainMenu + "NewGameEp2\n" +
        " 9.0 button [Ep02] Intro/Canvas/Boathouse\n" +
        "10.0 expect [Ep02] Intro/Canvas/Boathouse active true\n" +
        "10.0 expect [Ep02] Boathouse/Canvas/BackToLauncher active false\n" + "10.5 key P\n" +
        "11.0 expect [Ep02] Boathouse/Canvas/BackToLauncher active true\n" + "11.5 quit\n";
    ASSERT_EQ(RunScript(content, script), 0) << Read("stderr.txt");
    ExpectInOrder(
        {"clicked " + std::string(kMainMenu) + "NewGameEp2",
         "Warning: AB LOG UnloadOtherEpisodeAssetBundlesCRT Done",
         "Info:  AB LOG - Loaded asset bundle " + Bundle("vtl_ep02_shared"),
         "Info: Scene \"[Ep02] Intro\" loaded",
         "Warning: AB AssetBundlesReadyWait 1 with sceneInfo [Ep02] Boathouse -1",
         "Error: AB In StartWaitingForSceneReadyCRT, press P to continue!",
         "Input script: expect [Ep02] Boathouse/Canvas/BackToLauncher active false holds",
         "Warning: AB OnAssetBundlesReadyListener Invoked!", "Info: Scene \"[Ep02] Boathouse\" loaded",
         "Warning: ABResourcesRuntimeManager.Load - loading \"VTL_Episode02/Speech/Skipper/Skipper3\""});
}

}  // namespace
