/*
 * Builds a runtime over temporary folders, advances it, and writes content for it to read. The
 * constructor creates the folders first, then the runtime, and reads a build list only if the
 * content folder already has one. Otherwise WriteScenes writes the list later and loads it into
 * the running runtime.
 */
#include "engine/testing/TestWorld.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine::testing {

namespace {

std::string MakeTempFolder() {
    std::string base = (fs::temp_directory_path() / "vantrell-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so base then names the folder it created.
    if (::mkdtemp(base.data()) == nullptr) {
        return (fs::temp_directory_path() / "vantrell-test").string();
    }
    return base;
}

}  // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) : folder_(MakeTempFolder()) {
    RuntimeOptions runtimeOptions;
    runtimeOptions.frameTime = options.frameTime;
    runtimeOptions.platform = options.platform;
    runtimeOptions.persistentDataFolder = FileSystem::Join(folder_, "persistent");
    runtimeOptions.streamingAssetsFolder = FileSystem::Join(folder_, "streaming");
    runtimeOptions.contentFolder =
        options.contentFolder.empty() ? FileSystem::Join(folder_, "content") : options.contentFolder;
    for (const std::string& f : {runtimeOptions.persistentDataFolder, runtimeOptions.streamingAssetsFolder,
                                 runtimeOptions.contentFolder}) {
        FileSystem::CreateFolder(f);
    }
    runtime_ = std::make_unique<Runtime>(runtimeOptions);
    if (FileSystem::IsFile(FileSystem::Join(runtimeOptions.contentFolder, SceneManager::kBuildListFile))) {
        // A failed load is logged and the world still stands, with its runtime usable by the test.
        if (Status s = runtime_->LoadBuildList(); !s) {
            Log::Error("TestWorld: " + s.Message());
        }
    }
}

TestWorld::~TestWorld() {
    // The runtime must go while its folders still exist; left to member destruction, it would
    // outlive them. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    runtime_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void TestWorld::Step(int frames) {
    runtime_->RunFrames(frames);
}

void TestWorld::RunFor(double seconds) {
    runtime_->RunFor(seconds);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = runtime_->GetClock().UnscaledTime() + maxSeconds;
    // The condition is asked before the limit: one that already holds returns true without a step,
    // and one that comes true on the last step still counts. With maxSeconds 0 and a false
    // condition, nothing is stepped.
    while (!condition()) {
        if (runtime_->GetClock().UnscaledTime() >= end || runtime_->HasQuit()) {
            return false;
        }
        runtime_->Step();
    }
    return true;
}

void TestWorld::WriteContent(std::string_view relativePath, std::string_view text) {
    const fs::path path = fs::path(ContentPath()) / std::string(relativePath);
    FileSystem::CreateFolder(path.parent_path().string());
    if (Status s = FileSystem::WriteText(path.string(), text); !s) {
        Log::Error("TestWorld: " + s.Message());
    }
}

Status TestWorld::WriteScenes(const std::vector<std::pair<std::string, std::string>>& scenes) {
    std::string list;
    for (const auto& [name, text] : scenes) {
        // The list keeps the order of the vector, one name to a line.
        list += name + "\n";
        WriteContent(std::string(SceneManager::kScenesFolder) + "/" + name + ".json", text);
    }
    WriteContent(SceneManager::kBuildListFile, list);
    // The scene files and the list must be written before this; the status returned is that of the
    // load, as WriteContent only logs its failures.
    return runtime_->LoadBuildList();
}

GameObject* TestWorld::CreateObject(std::string name, GameObject* parent) {
    return GameObject::Create(std::move(name), parent);
}

}  // namespace engine::testing
