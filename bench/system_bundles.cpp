// Switching the bundle runtime from one episode to another, each episode's bundle holding 1,000 assets,
// against opening and listing the same bundle files alone: the difference is what the runtime adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bundles/ABRuntimeEpisodeManager.h"
#include "bundles/BundleTypes.h"
#include "engine/Application.h"
#include "engine/ContentBundleFile.h"
#include "engine/ContentBundleWriter.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

// Two bundles and the JSON tables that describe them are written into a temporary world, and each
// benchmark then alternates between episodes 1 and 2. One goes through the episode manager and
// steps the world until the requested scene is active; the other only opens the bundle file and
// counts its names. Writing and reading build their names and paths with the same helpers, so both
// sides agree.
constexpr int kAssetsPerBundle = 1000;

// Episode 1 gives "bench_ep01". The same string is the file name, the writer's bundle name and the
// AssetBundleName in both tables.
std::string BundleName(int episode) {
    return "bench_ep0" + std::to_string(episode);
}
// Episode 2 gives "[Ep02] Bench". The bundled scene file, the scene table, the load request and
// the wait for the active scene must all use this spelling.
std::string SceneName(int episode) {
    return "[Ep0" + std::to_string(episode) + "] Bench";
}

// A world with two episodes, each with one bundle of a scene and 1,000 text assets. Made anew for each
// benchmark run and ended there, while the program's statics are still alive.
class BenchWorld {
public:
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;
    engine::testing::TestWorld& World() { return world_; }
    std::string BundlePath(int episode) const {
        return engine::Application::StreamingAssetsPath() + "/" + BundleName(episode);
    }

    // world_ is a member, so it is already constructed when this body asks for paths and writes
    // files.
    BenchWorld() {
        RegisterBundleTypes();
        nlohmann::json scenes = nlohmann::json::array();
        nlohmann::json required = nlohmann::json::array();
        for (int episode = 1; episode <= 2; ++episode) {
            engine::ContentBundleWriter writer(BundleName(episode));
            writer.AddScene("scenes/" + SceneName(episode) + ".json", R"({"objects":[{"name":"Root"}]})");
            // Names run from "ep01/line0.txt" to "ep01/line999.txt"; the episode prefix keeps the
            // two bundles' asset names distinct.
            for (int i = 0; i < kAssetsPerBundle; ++i) {
                const std::string name =
                    "ep0" + std::to_string(episode) + "/line" + std::to_string(i) + ".txt";
                writer.AddAsset(name, "assets/" + name,
                                "Line " + std::to_string(i) + " of episode " + std::to_string(episode));
            }
            // A constructor cannot return a failure, so the program ends here rather than time a
            // missing bundle.
            if (!writer.Write(BundlePath(episode))) {
                std::abort();
            }
            scenes.push_back({{"SceneName", SceneName(episode)},
                              {"OriginalBuildIndex", episode - 1},
                              {"AssetBundleName", BundleName(episode)},
                              {"EpisodeID", episode}});
            required.push_back({{"AssetBundleName", BundleName(episode)}, {"EpisodeID", episode}});
        }
        world_.WriteContent(
            "Resources/ABSceneDataManager.json",
            nlohmann::json{{"type", "ABSceneDataManager"}, {"fields", {{"AllSceneDataList", scenes}}}}
                .dump());
        world_.WriteContent("Resources/ABRequiredBundleDataManager.json",
                            nlohmann::json{{"type", "ABRequiredBundleDataManager"},
                                           {"fields", {{"AllRequiredBundleDataList", required}}}}
                                .dump());
        // Gives the world an active scene whose name matches neither episode's, so the first wait
        // cannot be met before a switch.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Start"));
    }

private:
    engine::testing::TestWorld world_;
};

void BM_EpisodeSwitchThroughTheRuntime(benchmark::State& state) {
    BenchWorld bench;
    ABRuntimeEpisodeManager* episodes = ABRuntimeEpisodeManager::Instance();
    int episode = 1;
    for (auto _ : state) {
        // The ID goes first because the load call takes only a scene name and works on the current
        // episode.
        episodes->SetNewEpisodeID(episode);
        episodes->LoadSceneForCurrentEpisode(SceneName(episode));
        const std::string scene = SceneName(episode);
        bench.World().RunUntil([&] { return engine::SceneManager::GetActiveScene()->Name() == scene; }, 1.0);
        // 3 - 1 = 2 and 3 - 2 = 1, so each iteration asks for the other episode.
        episode = 3 - episode;
    }
}
BENCHMARK(BM_EpisodeSwitchThroughTheRuntime)->Unit(benchmark::kMillisecond);

void BM_OpenAndListTheSameBundleFiles(benchmark::State& state) {
    BenchWorld bench;
    int episode = 1;
    for (auto _ : state) {
        const base::Result<std::unique_ptr<engine::ContentBundleFile>> file =
            engine::ContentBundleFile::Open(bench.BundlePath(episode));
        // Using both counts keeps the listing from being optimised away. The file object is
        // released as each iteration ends, so that cost is timed too.
        benchmark::DoNotOptimize((*file)->ScenePaths().size() + (*file)->AssetNames().size());
        episode = 3 - episode;
    }
}
BENCHMARK(BM_OpenAndListTheSameBundleFiles)->Unit(benchmark::kMillisecond);

}  // namespace
