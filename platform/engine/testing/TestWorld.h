#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Status.h"

namespace engine::testing {

// A fresh runtime for a test: virtual clock (60 frames a second unless set), its own temporary
// folder holding the persistent-data, streaming-assets and content folders, removed at the end.
// Tests can write content (build list, scenes, resources) and then read the build list.
class TestWorld {
public:
    struct Options {
        double frameTime = 1.0 / 60.0;
        RuntimePlatform platform = RuntimePlatform::Android;
        // Content to use instead of the world's own empty content folder.
        std::string contentFolder;
    };

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until the condition holds or maxSeconds of virtual time have passed; returns the condition.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    const std::string& Folder() const { return folder_; }
    const std::string& PersistentDataPath() const { return runtime_->Options().persistentDataFolder; }
    const std::string& ContentPath() const { return runtime_->Options().contentFolder; }
    // Writes a file below the content folder, creating its folders.
    void WriteContent(std::string_view relativePath, std::string_view text);
    // Writes BuildList.txt and Scenes/<name>.json for each (name, scene text), then reads the list.
    Status WriteScenes(const std::vector<std::pair<std::string, std::string>>& scenes);

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    template <class T>
    T* CreateWith(std::string name, GameObject* parent = nullptr) {
        return CreateObject(std::move(name), parent)->AddComponent<T>();
    }

private:
    std::string folder_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
