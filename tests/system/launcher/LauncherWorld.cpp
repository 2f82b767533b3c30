/*
 * Runs the demo's real content inside a test world and gives tests a small set of player-like
 * actions on it. The constructor prepares the content and the streaming folder, after which
 * OpenLauncher loads the launcher scene and steps the world until it is active. Click relies on
 * that, since it looks up its button in the loaded launcher scene. WriteSave works separately,
 * through the save format of the chosen episode.
 */
#include "LauncherWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GameTypes.h"
#include "adventure/Episodes.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework_integration/EpisodeCopyDispatch.h"

namespace {

// Built by a function because the options must be complete when the member initializer constructs
// the world. The content path comes from a macro set by the build.
engine::testing::TestWorld::Options DemoContent() {
    engine::testing::TestWorld::Options options;
    options.contentFolder = std::string(VANTRELL_SOURCE_DIR) + "/content";
    return options;
}

}  // namespace

LauncherWorld::LauncherWorld() : world_(DemoContent()) {
    RegisterGameTypes();
    namespace fs = std::filesystem;
    // Each top-level entry keeps its name, folders are copied with their contents, and files
    // already present are replaced. A missing source folder makes the iterator throw, so
    // construction fails at once.
    for (const auto& entry : fs::directory_iterator(VANTRELL_STREAMING_DIR)) {
        fs::copy(entry.path(), fs::path(engine::Application::StreamingAssetsPath()) / entry.path().filename(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
}

void LauncherWorld::OpenLauncher() {
    engine::SceneManager::LoadScene("Launcher");
    // A failed assertion leaves only this function. The calling test is marked as failed but
    // carries on unless it checks for itself.
    ASSERT_TRUE(RunUntilActive("Launcher", 1.0));
}

std::string LauncherWorld::ActiveScene() const {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr ? active->Name() : std::string();
}

engine::GameObject* LauncherWorld::Find(std::string_view scene, std::string_view path) {
    engine::Scene* loaded = engine::SceneManager::GetSceneByName(scene);
    if (loaded == nullptr) {
        return nullptr;
    }
    // For "LauncherManager/Canvas/MainMenu" the root must be named "LauncherManager", and
    // "Canvas/MainMenu" is searched below it. A path without a slash names the root itself. The
    // first root with a matching name decides the result, even if the child is not found there.
    const std::size_t slash = path.find('/');
    for (engine::GameObject* root : loaded->RootObjects()) {
        if (root->GetName() == path.substr(0, slash)) {
            return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool LauncherWorld::Click(std::string_view path) {
    engine::GameObject* object = InLauncher(path);
    // A missing object or button fails the test here but does not stop it, so the later lines
    // guard against null and return false.
    EXPECT_NE(object, nullptr) << path;
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    EXPECT_NE(button, nullptr) << path;
    return button != nullptr && button->Press();
}

bool LauncherWorld::RunUntilActive(std::string_view scene, double seconds) {
    return world_.RunUntil([&] { return ActiveScene() == scene; }, seconds);
}

std::string LauncherWorld::SavePath(const std::string& fileName) const {
    return engine::FileSystem::Join(engine::Application::PersistentDataPath(), fileName);
}

void LauncherWorld::WriteSave(int episode, const std::string& fileName, const std::string& sceneName) {
    // Visit turns the episode number into the type E, so the save is written by that episode's own
    // code. The assertions inside leave only the lambda.
    EpisodeCopyDispatch::Visit(episode, [&]<class E>() {
        typename adventure::FrameworkSaveText<E>::Contents contents;
        adventure::FrameworkPlayerData<E> player;
        player.currentSceneName = sceneName;
        contents.saveData.playerData.push_back(player);
        // The result is checked before anything reaches the disk, so a failed conversion leaves no
        // file.
        const auto written = adventure::FrameworkSaveText<E>::Write(contents);
        ASSERT_TRUE(written.ok()) << written.error;
        ASSERT_TRUE(engine::FileSystem::WriteText(SavePath(fileName), written.text));
    });
}
