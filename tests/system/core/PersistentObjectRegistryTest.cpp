#include "core/PersistentObjectRegistry.h"

#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"

using engine::testing::TestWorld;

namespace {

TEST(PersistentObjectRegistry, KeptObjectsSurviveLoadsUntilTheCleanerRuns) {
    TestWorld world;
    RegisterCoreTypes();
    ASSERT_TRUE(world.WriteScenes(
        {{"Plain", R"({"objects": [{"name": "Thing"}]})"}, {"Cleaning", R"({"objects": [{"name": "Cleaner",
                                       "components": [{"type": "PersistentObjectCleaner"}]}]})"}}));
    engine::SceneManager::LoadScene("Plain");
    world.Step();
    engine::GameObject* kept = world.CreateObject("Kept");
    engine::GameObject* twice = world.CreateObject("Twice");
    engine::GameObject* gone = world.CreateObject("Gone");
    PersistentObjectRegistry::MakePersistent(kept);
    PersistentObjectRegistry::MakePersistent(twice);
    PersistentObjectRegistry::MakePersistent(twice);
    PersistentObjectRegistry::MakePersistent(gone);
    engine::Object::Destroy(gone);
    engine::SceneManager::LoadScene("Plain");
    world.Step();
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Twice"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Gone"), nullptr);
    EXPECT_EQ(PersistentObjectRegistry::Count(), 4u) << "destroyed entries stay listed";

    engine::SceneManager::LoadScene("Cleaning");
    world.Step(2);
    EXPECT_EQ(engine::GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Twice"), nullptr);
    EXPECT_EQ(PersistentObjectRegistry::Count(), 0u);
    EXPECT_NE(engine::GameObject::Find("Cleaner"), nullptr);
}

}  // namespace
