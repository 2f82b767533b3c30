#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenPicture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

TEST(PlacementTest, PositionsAddUpTheHierarchyAndReparentingKeepsTheWorldPlaceWhenAsked) {
    engine::testing::TestWorld world;
    engine::GameObject* a = world.CreateObject("A");
    engine::GameObject* b = world.CreateObject("B", a);
    engine::GameObject* c = world.CreateObject("C");
    a->SetPosition({1, 2, 0});
    b->SetLocalPosition({0.5f, 0.5f, 1});
    EXPECT_EQ(b->Position(), (Vector3{1.5f, 2.5f, 1}));
    b->SetPosition({0, 0, 0});
    EXPECT_EQ(b->LocalPosition(), (Vector3{-1, -2, 0}));
    c->SetPosition({10, 0, 0});
    b->SetParent(c);
    EXPECT_EQ(b->Position(), (Vector3{0, 0, 0})) << "the world place stays by default";
    EXPECT_EQ(b->LocalPosition(), (Vector3{-10, 0, 0}));
    b->SetParent(a, false);
    EXPECT_EQ(b->LocalPosition(), (Vector3{-10, 0, 0})) << "or the local one";
    EXPECT_EQ(b->Position(), (Vector3{-9, 2, 0}));
    b->SetParent(nullptr);
    EXPECT_EQ(b->LocalPosition(), (Vector3{-9, 2, 0}));
}

TEST(PlacementTest, ScenesGiveObjectsTheirPositionAndRejectBadOnes) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(
        world.WriteScenes({{"Room", R"({"objects": [{"name": "Table", "position": {"x": 1, "y": -2},
                       "children": [{"name": "Cup", "position": {"x": 0.5, "y": 0.25, "z": 3}}]}]})"},
                           {"Bad", R"({"objects": [{"name": "Table", "position": {"x": "left"}}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    const engine::GameObject* cup = engine::GameObject::Find("Table/Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Position(), (Vector3{1.5f, -1.75f, 3}));
    const engine::Status bad = engine::SceneManager::Validate("Bad");
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.Message().find("\"position\""), std::string::npos) << bad.Message();
}

TEST(MaterialTest, RenderersTakeAnOwnCopyOnceAndPropertiesAreFoundByNameOrId) {
    engine::testing::TestWorld world;
    world.WriteContent("Resources/Materials/Belt.json", R"({"type": "Material", "fields": {"shader": "Scroll",
        "colors": [{"name": "_TintColor", "value": {"r": 1, "g": 0.5, "b": 0, "a": 0.25}}],
        "floats": [{"name": "_DistortStrength", "value": 2}],
        "textures": [{"name": "_MainTex", "texture": "belt", "offset": {"x": 0.5, "y": 0}}]}})");
    const auto shared = engine::Resources::Load<engine::Material>("Materials/Belt");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->MainTextureOffset(), (Vector2{0.5f, 0}));
    EXPECT_EQ(shared->GetColor("_TintColor").g, 0.5f);
    EXPECT_EQ(shared->GetFloat(engine::Shader::PropertyToID("_DistortStrength")), 2.0f);
    EXPECT_EQ(shared->GetTextureOffset("_Distort"), (Vector2{})) << "an absent property reads as nothing";
    EXPECT_EQ(engine::Shader::PropertyToID("_TintColor"), engine::Shader::PropertyToID("_TintColor"));
    EXPECT_EQ(engine::Shader::IDToProperty(engine::Shader::PropertyToID("_Fresh")), "_Fresh");

    shared->SetVector("_Center", {0.25f, 0.75f, 0, 1});

    auto* first = world.CreateWith<engine::SpriteRenderer>("First");
    auto* second = world.CreateWith<engine::MeshRenderer>("Second");
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    engine::Material* own = first->GetMaterial();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(own->Name(), "Belt (Instance)");
    EXPECT_EQ(own->GetVector("_Center"), (engine::Vector4{0.25f, 0.75f, 0, 1}))
        << "the copy holds every property";
    own->SetMainTextureOffset({1, 1});
    own->SetColor("_Glow", {0, 0, 1, 1});
    EXPECT_TRUE(own->HasProperty("_Glow"));
    EXPECT_EQ(shared->MainTextureOffset(), (Vector2{0.5f, 0})) << "the shared material is untouched";
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    EXPECT_EQ(second->sharedMaterial, shared);
    EXPECT_NE(world.CreateWith<engine::MeshRenderer>("Bare")->GetMaterial(), nullptr)
        << "a renderer without a material gets an empty one";

    engine::MaterialPropertyBlock block;
    block.SetFloat(7, 0.5f);
    second->SetPropertyBlock(block);
    engine::MaterialPropertyBlock read;
    second->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(7), 0.5f);
    EXPECT_FALSE(read.HasFloat(8));
}

TEST(AudioSourceTest, PlaysAreCountedWithoutAnAudioDevice) {
    engine::testing::TestWorld world;
    auto* source = world.CreateWith<engine::AudioSource>("Speaker");
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(nullptr);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 2);
}

TEST(ScreenPictureSpritesTest, WorldSpritesComeFirstInDrawingOrderAndOnlyWhileDrawn) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": [
      {"name": "Floor", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Tiles"}}]},
      {"name": "Lamp", "position": {"x": 1.5, "y": -0.25},
       "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Lamp", "sortingOrder": 3,
                       "color": {"r": 1, "g": 1, "b": 1, "a": 0.5}}}]},
      {"name": "Rug", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Rug", "sortingOrder": -1}}]},
      {"name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false, "fields": {"sprite": "Off"}}]},
      {"name": "Empty", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}]}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    EXPECT_EQ(engine::ScreenPicture::Draw(), (std::vector<std::string>{
                                                 "sprite Room/Rug \"Rug\" at 0.00,0.00 order -1",
                                                 "sprite Room/Floor \"Tiles\" at 0.00,0.00",
                                                 "sprite Room/Lamp \"Lamp\" at 1.50,-0.25 order 3 alpha 0.50",
                                                 "canvas Room/Canvas",
                                             }));
    const engine::GameObject* off = engine::GameObject::Find("Off");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(engine::ScreenPicture::DrawnSprite(*off), nullptr);
}

}  // namespace
