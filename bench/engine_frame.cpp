// Frame cost of many updating components against the same virtual calls in a bare loop, and scene
// load against parsing the scene's JSON alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kObjects = 10000;

class Spinner : public engine::Component {
public:
    float speed = 1.0f;
    float angle = 0.0f;
    void Update() override { angle += speed; }
};

std::string BigScene() {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < kObjects; ++i) {
        text += std::string(i == 0 ? "" : ",\n") + "{\"name\": \"Object" + engine::FormatInt(i) +
                "\", \"components\": [{\"type\": \"BenchSpinner\", \"fields\": {\"speed\": 1.5}}]}";
    }
    return text + "\n]}\n";
}

// A world holding the 10,000-object scene, loaded and past its first frames.
bool LoadBigScene(engine::testing::TestWorld& world) {
    engine::TypeRegistry::Component<Spinner>("BenchSpinner").Field("speed", &Spinner::speed);
    if (!world.WriteScenes({{"Big", BigScene()}})) {
        return false;
    }
    engine::SceneManager::LoadScene("Big");
    world.Step(2);
    return engine::Object::FindObjectsOfType<Spinner>().size() == kObjects;
}

void BM_FrameOf10000ObjectScene(benchmark::State& state) {
    engine::testing::TestWorld world;
    if (!LoadBigScene(world)) {
        state.SkipWithError("scene not loaded");
        return;
    }
    for (auto _ : state) {
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf10000ObjectScene);

// The same components' Update as real virtual calls, as the engine makes them through the component
// base: the compiler may not turn this loop's calls into inlined direct ones because it sees the only
// type in play.
__attribute__((optimize("no-devirtualize", "no-devirtualize-speculatively"))) void
BM_BareLoopOf10000VirtualCalls(benchmark::State& state) {
    engine::testing::TestWorld world;
    if (!LoadBigScene(world)) {
        state.SkipWithError("scene not loaded");
        return;
    }
    const std::vector<Spinner*> spinners = engine::Object::FindObjectsOfType<Spinner>();
    for (auto _ : state) {
        for (Spinner* s : spinners) {
            s->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BareLoopOf10000VirtualCalls);

void BM_ParseJsonOf10000ObjectScene(benchmark::State& state) {
    const std::string text = BigScene();
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseJsonOf10000ObjectScene)->Unit(benchmark::kMillisecond);

void BM_LoadSceneOf10000Objects(benchmark::State& state) {
    engine::TypeRegistry::Component<Spinner>("BenchSpinner").Field("speed", &Spinner::speed);
    engine::testing::TestWorld world;
    if (!world.WriteScenes({{"Base", "{\"objects\": []}"}, {"Big", BigScene()}})) {
        state.SkipWithError("content not written");
        return;
    }
    engine::SceneManager::LoadScene("Base");
    world.Step();
    for (auto _ : state) {
        engine::SceneManager::LoadScene("Big", engine::LoadSceneMode::Additive);
        world.Step();
        state.PauseTiming();
        if (engine::SceneManager::GetSceneByName("Big") == nullptr) {
            state.SkipWithError("scene not loaded");
            break;
        }
        engine::SceneManager::UnloadSceneAsync("Big");
        world.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneOf10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
