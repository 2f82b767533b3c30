// How the engine's costs grow with a scene: loading, unloading and one frame of a scene of 1,000, 10,000
// and 100,000 objects, each with one updating component. Each reports its time per object at the three
// sizes and "growth_ratio", the largest size's over the smallest's (see Growth.h).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "Growth.h"
#include "engine/NumberFormat.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr std::array<std::size_t, 3> kSizes{1000, 10000, 100000};

// Moves its object a little every frame, as the game's effects turn and move theirs.
class Drifter : public engine::Component {
public:
    float speed = 1.0f;

protected:
    void Update() override {
        engine::GameObject* object = GetGameObject();
        object->SetLocalPosition(object->LocalPosition() + engine::Vector3{speed, 0.0f, 0.0f});
    }
};

std::string SceneName(std::size_t objects) {
    return "Objects" + engine::FormatInt(static_cast<std::int64_t>(objects));
}

std::string SceneText(std::size_t objects) {
    std::string text = "{\"objects\": [\n";
    for (std::size_t i = 0; i < objects; ++i) {
        text += std::string(i == 0 ? "" : ",\n") + "{\"name\": \"Object" +
                engine::FormatInt(static_cast<std::int64_t>(i)) +
                "\", \"components\": [{\"type\": \"GrowthDrifter\", \"fields\": {\"speed\": 1.5}}]}";
    }
    return text + "\n]}\n";
}

// A world whose build list holds an empty base scene, loaded, and a scene of each size.
class GrowthWorld {
public:
    GrowthWorld() {
        engine::TypeRegistry::Component<Drifter>("GrowthDrifter").Field("speed", &Drifter::speed);
        std::vector<std::pair<std::string, std::string>> scenes{{"Base", "{\"objects\": []}"}};
        for (std::size_t size : kSizes) {
            scenes.emplace_back(SceneName(size), SceneText(size));
        }
        ok_ = static_cast<bool>(world_.WriteScenes(scenes));
        engine::SceneManager::LoadScene("Base");
        world_.Step();
    }
    bool Ok() const { return ok_; }

    // Loads the scene of that size beside the base scene, with its first frame.
    void Load(std::size_t objects) {
        engine::SceneManager::LoadScene(SceneName(objects), engine::LoadSceneMode::Additive);
        world_.Step();
        ok_ = ok_ && engine::SceneManager::GetSceneByName(SceneName(objects)) != nullptr &&
              engine::SceneManager::GetSceneByName(SceneName(objects))->RootCount() == objects;
    }
    void Unload(std::size_t objects) {
        engine::SceneManager::UnloadSceneAsync(SceneName(objects));
        world_.Step();
        ok_ = ok_ && engine::SceneManager::GetSceneByName(SceneName(objects)) == nullptr;
    }
    void Step() { world_.Step(); }

private:
    engine::testing::TestWorld world_;
    bool ok_ = false;
};

void SceneLoadGrowth(benchmark::State& state) {
    GrowthWorld world;
    Growth(state, kSizes, [&](std::size_t size) {
        const auto time = Timed([&] { world.Load(size); });
        world.Unload(size);
        return time;
    });
    if (!world.Ok()) {
        state.SkipWithError("scene not loaded");
    }
}
BENCHMARK(SceneLoadGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

// From a cold cache (see EvictCaches): a scene just loaded finds a small scene's objects in the cache.
void SceneUnloadGrowth(benchmark::State& state) {
    GrowthWorld world;
    Growth(state, kSizes, [&](std::size_t size) {
        world.Load(size);
        EvictCaches();
        return Timed([&] { world.Unload(size); });
    });
    if (!world.Ok()) {
        state.SkipWithError("scene not unloaded");
    }
}
BENCHMARK(SceneUnloadGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the loaded scene of each size, from a cold cache (see EvictCaches); a size's scene is loaded
// when its turn comes. "warm_ns_per_item_<size>" is the frame that follows at once, which finds what the
// first one left in the cache: all of a small scene, little of a large one.
void FrameGrowth(benchmark::State& state) {
    GrowthWorld world;
    GrowthSamples warm(kSizes);
    std::size_t loaded = 0;
    Growth(state, kSizes, [&](std::size_t size) {
        if (loaded != size) {
            if (loaded != 0) {
                world.Unload(loaded);
            }
            world.Load(size);
            world.Step();
            loaded = size;
        }
        EvictCaches();
        const auto cold = Timed([&] { world.Step(); });
        warm.Add(size, Timed([&] { world.Step(); }));
        return cold;
    });
    warm.Report(state, "warm_ns_per_item_");
    if (!world.Ok()) {
        state.SkipWithError("scene not loaded");
    }
}
BENCHMARK(FrameGrowth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
