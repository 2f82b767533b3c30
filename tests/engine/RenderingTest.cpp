/*
 * Checks object placement, materials, audio state and the text picture of a scene, with a new
 * TestWorld in each test. Objects come either straight from CreateObject and CreateWith, or from
 * scene JSON that goes through WriteScenes, LoadScene and one Step before Find looks them up. The
 * last two tests compare what ScreenPicture::Draw returns string by string, so the order of the
 * lines and their exact wording are both part of the check. Changes made through materials,
 * property blocks and audio sources are expected to turn up in those lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenPicture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A world position is the parent's world position plus the local one, as nothing here is rotated
// or scaled. The coordinates are whole numbers, halves or quarters, which a float holds exactly,
// so plain equality is enough.
TEST(PlacementTest, PositionsAddUpTheHierarchyAndReparentingKeepsTheWorldPlaceWhenAsked) {
    engine::testing::TestWorld world;
    engine::GameObject* a = world.CreateObject("A");
    engine::GameObject* b = world.CreateObject("B", a);
    engine::GameObject* c = world.CreateObject("C");
    a->SetPosition({1, 2, 0});
    b->SetLocalPosition({0.5f, 0.5f, 1});
    EXPECT_EQ(b->Position(), (Vector3{1.5f, 2.5f, 1}));
    b->SetPosition({0, 0, 0});
    // Setting a world position under a parent stores the difference: with A at (1, 2, 0) the local
    // place becomes 0 - 1 and 0 - 2.
    EXPECT_EQ(b->LocalPosition(), (Vector3{-1, -2, 0}));
    c->SetPosition({10, 0, 0});
    b->SetParent(c);
    EXPECT_EQ(b->Position(), (Vector3{0, 0, 0})) << "the world place stays by default";
    // To stay at the world origin under C at x = 10, the local x has to become 0 - 10.
    EXPECT_EQ(b->LocalPosition(), (Vector3{-10, 0, 0}));
    // With false the local place is kept and the world place moves instead: under A it becomes 1 -
    // 10 = -9 and 2 + 0 = 2.
    b->SetParent(a, false);
    EXPECT_EQ(b->LocalPosition(), (Vector3{-10, 0, 0})) << "or the local one";
    EXPECT_EQ(b->Position(), (Vector3{-9, 2, 0}));
    b->SetParent(nullptr);
    // Without a parent the local and world places are the same, so the world place kept here shows
    // up as the local one.
    EXPECT_EQ(b->LocalPosition(), (Vector3{-9, 2, 0}));
}

TEST(PlacementTest, ScenesGiveObjectsTheirPositionAndRejectBadOnes) {
    engine::testing::TestWorld world;
    // Table leaves out z, which counts as 0, so the 3 of Cup comes through unchanged. In Bad the x
    // is a string: the JSON is well formed, so the fault only shows when the position is read as
    // numbers.
    ASSERT_TRUE(
        world.WriteScenes({{"Room", R"({"objects": [{"name": "Table", "position": {"x": 1, "y": -2},
                       "children": [{"name": "Cup", "position": {"x": 0.5, "y": 0.25, "z": 3}}]}]})"},
                           {"Bad", R"({"objects": [{"name": "Table", "position": {"x": "left"}}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    const engine::GameObject* cup = engine::GameObject::Find("Table/Cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Position(), (Vector3{1.5f, -1.75f, 3}));
    // The scene is checked without being loaded, and the message has to quote the field so that
    // the faulty entry can be found.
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
    // The file gives the value under a name and it is read here by id, so both ways must reach the
    // same entry.
    EXPECT_EQ(shared->GetFloat(engine::Shader::PropertyToID("_DistortStrength")), 2.0f);
    EXPECT_EQ(shared->GetTextureOffset("_Distort"), (Vector2{})) << "an absent property reads as nothing";
    EXPECT_EQ(engine::Shader::PropertyToID("_TintColor"), engine::Shader::PropertyToID("_TintColor"));
    // The material has no _Fresh property: ids belong to names, whether or not a material uses
    // them, and turn back into the same name.
    EXPECT_EQ(engine::Shader::IDToProperty(engine::Shader::PropertyToID("_Fresh")), "_Fresh");

    // This has to come before the first GetMaterial call, since the copy takes over what the
    // shared material holds at that moment. The file has no _Center, so the copy must carry values
    // set in code as well as loaded ones.
    shared->SetVector("_Center", {0.25f, 0.75f, 0, 1});

    auto* first = world.CreateWith<engine::SpriteRenderer>("First");
    auto* second = world.CreateWith<engine::MeshRenderer>("Second");
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    // The first call makes this renderer's own copy and later calls return the same pointer, so
    // changes made through it stay with this renderer.
    engine::Material* own = first->GetMaterial();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first->GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(own->Name(), "Belt (Instance)");
    EXPECT_EQ(own->GetVector("_Center"), (engine::Vector4{0.25f, 0.75f, 0, 1}))
        << "the copy holds every property";
    own->SetMainTextureOffset({1, 1});
    // The file has no _Glow, so this covers adding a property to the copy, where the offset above
    // covers changing one.
    own->SetColor("_Glow", {0, 0, 1, 1});
    EXPECT_TRUE(own->HasProperty("_Glow"));
    EXPECT_EQ(shared->MainTextureOffset(), (Vector2{0.5f, 0})) << "the shared material is untouched";
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    // The second renderer never asked for its own material, so it must still hold the shared one.
    EXPECT_EQ(second->sharedMaterial, shared);
    EXPECT_NE(world.CreateWith<engine::MeshRenderer>("Bare")->GetMaterial(), nullptr)
        << "a renderer without a material gets an empty one";

    // Property blocks are keyed by id and kept per renderer. Reading back into a separate, empty
    // block shows that the 0.5 came from the renderer; id 8 was never set and must be reported as
    // absent.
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
    // No clip has been assigned, yet the source still counts as playing until it is stopped.
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(nullptr);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Play and the one-shot with a null clip count one each, and Stop does not reset the total.
    EXPECT_EQ(source->PlayCount(), 2);
}

TEST(ScreenPictureSpritesTest, WorldSpritesComeFirstInDrawingOrderAndOnlyWhileDrawn) {
    engine::testing::TestWorld world;
    // Rug is listed after Lamp but has the lowest sortingOrder, so the list order alone would give
    // the wrong picture. Off has a disabled renderer and Empty has no sprite, so neither may
    // produce a line.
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
    // The orders -1, 0 and 3 sort the sprites, and the canvas follows them. An order of 0 and a
    // full alpha are not written out, so Floor's line ends after its position.
    EXPECT_EQ(engine::ScreenPicture::Draw(), (std::vector<std::string>{
                                                 "sprite Room/Rug \"Rug\" at 0.00,0.00 order -1",
                                                 "sprite Room/Floor \"Tiles\" at 0.00,0.00",
                                                 "sprite Room/Lamp \"Lamp\" at 1.50,-0.25 order 3 alpha 0.50",
                                                 "canvas Room/Canvas",
                                             }));
    // Disabling the renderer does not hide the object itself: Find still returns it, while
    // DrawnSprite gives null although the sprite field is set.
    const engine::GameObject* off = engine::GameObject::Find("Off");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(engine::ScreenPicture::DrawnSprite(*off), nullptr);
}

// What effects change shows: a mesh's scrolled texture and a sprite's faded tint and shader float, a turned
// and flipped sprite, a line's ends, a source that plays and one whose one-shot lasts, a moved panel and a
// black text.
TEST(ScreenPictureSpritesTest, ShowsWhatEffectsAnimateAndWhatSounds) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": [
      {"name": "River", "components": [{"type": "MeshRenderer"}]},
      {"name": "Haze", "rotation": {"x": 0, "y": 0, "z": -90}, "scale": {"x": -1, "y": 1, "z": 1},
       "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Haze"}}]},
      {"name": "Rope", "components": [{"type": "LineRenderer", "fields": {
        "positions": [{"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0.5, "z": 0}],
        "startColor": {"r": 1, "g": 1, "b": 1, "a": 0.25}}}]},
      {"name": "Radio", "components": [{"type": "AudioSource"}, {"type": "AudioSource"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bird", "components": [{"type": "RectTransform"}]},
        {"name": "Note", "components": [{"type": "Text", "fields": {"text": "Hush",
          "color": {"r": 0, "g": 0, "b": 0, "a": 1}}}]}]}]})"}}));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));
    world.Step();
    auto* river = engine::GameObject::Find("River")->GetComponent<engine::MeshRenderer>();
    // River has no material in the scene, so GetMaterial creates an empty one, and the offset set
    // on it is what puts _MainTex into the picture.
    river->GetMaterial()->SetMainTextureOffset({0.5f, 0.0f});
    auto* haze = engine::GameObject::Find("Haze")->GetComponent<engine::SpriteRenderer>();
    haze->GetMaterial()->SetColor("_TintColor", {1.0f, 1.0f, 1.0f, 0.2f});
    // Haze has its tint in its material and _Swish in a property block; both must end up in the
    // same line.
    engine::MaterialPropertyBlock block;
    block.SetFloat(engine::Shader::PropertyToID("_Swish"), 0.75f);
    haze->SetPropertyBlock(block);
    const std::vector<engine::AudioSource*> sources =
        engine::GameObject::Find("Radio")->GetComponents<engine::AudioSource>();
    auto tune = std::make_shared<engine::AudioClip>();
    tune->SetName("Tune");
    tune->length = 10.0f;
    sources[0]->clip = tune;
    sources[0]->loop = true;
    sources[0]->Play();
    auto pling = std::make_shared<engine::AudioClip>();
    pling->SetName("Pling");
    pling->length = 0.5f;
    sources[1]->PlayOneShot(pling);
    engine::GameObject::Find("Bird")->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 40.0f};
    // 31 frames of 1/60 s make about 0.517 s. That is shown as 0.52 for the tune and lies just
    // past the 0.5 s of the one-shot.
    world.Step(31);
    // The -90 degrees of Haze appear as -90 + 360 = 270. Sounds come after the world objects and
    // before the canvas, whose children are indented below it.
    EXPECT_EQ(
        engine::ScreenPicture::Draw(),
        (std::vector<std::string>{
            "mesh Room/River at 0.00,0.00 _MainTex 0.50,0.00",
            "sprite Room/Haze \"Haze\" at 0.00,0.00 turned 270.00 scale -1.00,1.00 _TintColor alpha 0.20 "
            "_Swish 0.75",
            "line Room/Rope 2 points from 0.00,0.00 to 2.00,0.50 at 0.00,0.00 alpha 0.25",
            "sound Room/Radio \"Tune\" at 0.52 loop",
            "canvas Room/Canvas",
            "  panel Room/Canvas/Bird anchored 0.00,40.00",
            "  text Room/Canvas/Note \"Hush\" colour 0.00,0.00,0.00",
        }))
        << "the one-shot of half a second is over";
    sources[1]->PlayOneShot(pling);
    sources[0]->Pause();
    // No frame runs between the two pictures, so the tune still stands at 0.52. A paused source
    // keeps its line, and the new one-shot takes index 4, where the canvas was before.
    const std::vector<std::string> picture = engine::ScreenPicture::Draw();
    EXPECT_EQ(picture[3], "sound Room/Radio \"Tune\" at 0.52 loop paused");
    EXPECT_EQ(picture[4], "sound Room/Radio \"Pling\" once");
}

}  // namespace
