#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "core/CoreTypes.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "episodes/EpisodeTypes.h"
#include "input/InputTypes.h"

namespace episodes_test {

// The episodes' types and the game's own input template in the world's content, so that the global input
// layer is made as the game makes it when a puzzle first asks for it.
inline void PrepareWorld(engine::testing::TestWorld& world) {
    RegisterCoreTypes();
    RegisterInputTypes();
    episodes::RegisterEpisodeTypes();
    const auto layer = engine::FileSystem::ReadText(std::string(VANTRELL_SOURCE_DIR) +
                                                    "/content/Resources/CrossPlatformInputManager.json");
    world.WriteContent("Resources/CrossPlatformInputManager.json", layer.ValueOr(""));
}

// One of the episodes' demo scenes, read from the content's bundle sources and loaded as the test
// world's only scene, so a test plays the scene the game ships.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareWorld(world); }
    void TearDown() override {
        Qv_Episode03::FrameworkSeams::Reset();
        Qv_Episode04::FrameworkSeams::Reset();
    }

    static std::string SceneText(const std::string& bundle, const std::string& scene) {
        std::ifstream in(std::string(VANTRELL_SOURCE_DIR) + "/content/bundles/" + bundle + "/scenes/" +
                         scene + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void Open(const std::string& bundle, const std::string& scene) {
        scene_ = scene;
        const std::string text = SceneText(bundle, scene);
        ASSERT_FALSE(text.empty()) << scene;
        ASSERT_TRUE(world.WriteScenes({{scene, text}}));
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        world.Step(2);
        ASSERT_TRUE(engine::SceneManager::GetSceneByName(scene) != nullptr &&
                    engine::SceneManager::GetSceneByName(scene)->IsLoaded())
            << scene << " did not load";
    }

    // "Root/Child/..." in the opened scene.
    engine::GameObject* Object(const std::string& path) const {
        const std::size_t slash = path.find('/');
        const engine::Scene* scene = engine::SceneManager::GetSceneByName(scene_);
        if (scene == nullptr || !scene->IsLoaded()) {
            return nullptr;
        }
        for (engine::GameObject* root : scene->RootObjects()) {
            if (root->GetName() == path.substr(0, slash)) {
                return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
            }
        }
        return nullptr;
    }
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* object = Object(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    engine::testing::TestWorld world;
    std::string scene_;
};

}  // namespace episodes_test
