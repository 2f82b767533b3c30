/*
 * Checks the textual picture of the user interface: one line per shown element, indented below its
 * parent, with canvases sorted and overlays appended. A scene is loaded from JSON, the world
 * steps, and the drawn lines are compared whole, so a change in order, wording or indentation
 * shows up. Further tests change the live objects and draw again, query single elements for their
 * text, state or place on the screen, and read quoted texts back.
 */
#include "engine/ui/ScreenPicture.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenOverlays.h"
#include "engine/ui/Text.h"

namespace {

using engine::ScreenPicture;
using Lines = std::vector<std::string>;

// Two canvases drawn in sorting order, not in file order; nested panels; hidden elements (an inactive
// object, a disabled text, two disabled canvases, a text outside any canvas); greyed buttons (itself, and
// below a non-interactable group); alpha from a group and from a colour.
constexpr const char* kMenu = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"firstSelected": {"ref": "play"}}}]},
  {"name": "Top", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}],
   "children": [{"name": "Hint", "components": [{"type": "Text", "fields": {"text": "Press \"A\"\n"}}]}]},
  {"name": "Back", "components": [{"type": "Canvas"}], "children": [
    {"name": "Frame", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0.5}}], "children": [
      {"name": "Play", "id": "play", "components": [{"type": "Button"}],
       "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "Play"}}]}]},
      {"name": "Load", "components": [{"type": "Button", "fields": {"interactable": false}}],
       "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "Load"}}]}]},
      {"name": "Music", "components": [{"type": "Toggle", "fields": {"isOn": true}}]},
      {"name": "Volume", "components": [{"type": "Slider", "fields": {"value": 0.25}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Text", "fields": {"text": "secret"}}]},
      {"name": "Quiet", "components": [{"type": "Text", "enabled": false, "fields": {"text": "muted"}}]}
    ]},
    {"name": "Locked", "components": [{"type": "CanvasGroup", "fields": {"interactable": false}}],
     "children": [{"name": "Options", "components": [{"type": "Button"}]}]},
    {"name": "Logo", "components": [{"type": "Image", "fields": {"color": {"r": 1, "g": 1, "b": 1, "a": 0.5}}}]},
    {"name": "Sub", "components": [{"type": "Canvas", "enabled": false}],
     "children": [{"name": "Never", "components": [{"type": "Text", "fields": {"text": "never"}}]}]}
  ]},
  {"name": "Gone", "components": [{"type": "Canvas", "enabled": false}],
   "children": [{"name": "Never", "components": [{"type": "Text", "fields": {"text": "never"}}]}]},
  {"name": "World", "components": [{"type": "Text", "fields": {"text": "not on a canvas"}}]}
]})";

// The picture of the menu scene, shared by several tests. Back comes first because its sorting
// order is lower than Top's 5, and the default order is not printed. Frame's alpha of 0.5 passes
// down to everything below it, and an alpha of 1 is left out. Quiet still appears as a plain
// panel, since its text is disabled but its object is active, while the inactive Hidden and the
// disabled canvas Sub are missing with their contents.
const Lines kMenuPicture = {
    "canvas Menu/Back",
    "  panel Menu/Back/Frame alpha 0.50",
    "    button Menu/Back/Frame/Play interactable selected alpha 0.50",
    "      text Menu/Back/Frame/Play/Label \"Play\" alpha 0.50",
    "    button Menu/Back/Frame/Load not interactable alpha 0.50",
    "      text Menu/Back/Frame/Load/Label \"Load\" alpha 0.50",
    "    toggle Menu/Back/Frame/Music on interactable alpha 0.50",
    "    slider Menu/Back/Frame/Volume value 0.25 interactable alpha 0.50",
    "    panel Menu/Back/Frame/Quiet alpha 0.50",
    "  panel Menu/Back/Locked",
    "    button Menu/Back/Locked/Options not interactable",
    "  image Menu/Back/Logo alpha 0.50",
    "canvas Menu/Top order 5",
    "  text Menu/Top/Hint \"Press \\\"A\\\"\\n\"",
};

class ScreenPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Popup is used by the sorting test alone, which loads it on top of Menu.
        ASSERT_TRUE(
            world.WriteScenes({{"Menu", kMenu}, {"Popup", R"({"objects": [{"name": "Box", "components": [
                                           {"type": "Canvas"}]}]})"}}));
        engine::SceneManager::LoadScene("Menu");
        world.Step(2);
    }
    engine::GameObject* Find(std::string_view path) {
        // Root 2 is Back, after EventSystem and Top, so paths are relative to Back and adding a
        // root before it would break them. Inactive objects are found as well, which lets a test
        // hide Frame and show it again.
        return engine::SceneManager::GetSceneByName("Menu")->RootObjects()[2]->FindChild(path);
    }

    engine::testing::TestWorld world;
};

TEST_F(ScreenPictureTest, DrawsShownCanvasesInOrderWithTheirVisibleElements) {
    EXPECT_EQ(ScreenPicture::Draw(), kMenuPicture);
}

TEST_F(ScreenPictureTest, FollowsWhatChanges) {
    // These three edits lie inside Frame, which is hidden before the drawing, so they are not seen
    // there. They are checked after Frame is shown again.
    Find("Frame/Play")->GetComponent<engine::Button>()->interactable = false;
    Find("Frame/Load")->GetComponent<engine::Button>()->interactable = true;
    Find("Frame/Play/Label")->GetComponent<engine::Text>()->SetText("Resume");
    Find("Frame")->SetActive(false);
    // A canvas inside another is drawn in its parent's place and indentation, not sorted among the
    // top ones.
    Find("Sub")->GetComponent<engine::Canvas>()->SetEnabled(true);
    // Selection moves here from Play even though the group above makes this button
    // non-interactable, so the line shows both states.
    Find("Locked/Options")->GetComponent<engine::Button>()->Select();
    // No step follows before the drawing, so the picture has to leave out an object that is merely
    // marked for destruction.
    engine::Object::Destroy(Find("Logo"));
    EXPECT_EQ(ScreenPicture::Draw(), (Lines{
                                         "canvas Menu/Back",
                                         "  panel Menu/Back/Locked",
                                         "    button Menu/Back/Locked/Options not interactable selected",
                                         "  canvas Menu/Back/Sub",
                                         "    text Menu/Back/Sub/Never \"never\"",
                                         "canvas Menu/Top order 5",
                                         "  text Menu/Top/Hint \"Press \\\"A\\\"\\n\"",
                                     }))
        << "an object destroyed this frame is not drawn";
    Find("Frame")->SetActive(true);
    EXPECT_EQ(ScreenPicture::ShownText(*Find("Frame/Play")), "Resume") << "a button shows its label";
    EXPECT_EQ(ScreenPicture::Interactable(*Find("Frame/Play")), false);
    EXPECT_EQ(ScreenPicture::Interactable(*Find("Frame/Load")), true);
    // A label is no control, so the answer is nothing rather than false.
    EXPECT_EQ(ScreenPicture::Interactable(*Find("Frame/Play/Label")), std::nullopt);
    EXPECT_EQ(ScreenPicture::ShownText(*Find("Frame/Quiet")), "") << "a disabled text shows nothing";
}

TEST_F(ScreenPictureTest, SortingOrderThenSceneOrderWithTheKeptSceneLast) {
    engine::GameObject* kept = world.CreateObject("Fader");
    kept->AddComponent<engine::Canvas>();
    // Moves the canvas to the scene named KeptAcrossLoads, which is drawn after the loaded scenes
    // when sorting orders are equal.
    engine::Object::KeepAcrossLoads(kept);
    engine::SceneManager::LoadScene("Popup", engine::LoadSceneMode::Additive);
    world.Step();
    Lines canvases;
    for (const std::string& line : ScreenPicture::Draw()) {
        // Matches at the start of the line only, so indented canvases nested in others are not
        // collected.
        if (line.rfind("canvas ", 0) == 0) {
            canvases.push_back(line);
        }
    }
    // The first three share the default order and follow the order of their scenes. Top belongs to
    // the first scene but has order 5, so the sorting order outranks the scene order.
    EXPECT_EQ(canvases, (Lines{"canvas Menu/Back", "canvas Popup/Box", "canvas KeptAcrossLoads/Fader",
                               "canvas Menu/Top order 5"}));
}

TEST_F(ScreenPictureTest, StableAcrossDrawsAndAcrossRuns) {
    const Lines first = ScreenPicture::Draw();
    EXPECT_EQ(ScreenPicture::Draw(), first);
    world.Step(10);
    EXPECT_EQ(ScreenPicture::Draw(), first);
    // Replaces the scene by a new copy of itself. Equal lines mean that the picture depends on
    // nothing that differs between two instances, and that Play is selected again by the end of
    // that frame.
    engine::SceneManager::LoadScene("Menu");
    world.Step();
    EXPECT_EQ(ScreenPicture::Draw(), first) << "a fresh copy of the scene draws the same";
}

TEST_F(ScreenPictureTest, OverlaysDrawAfterTheCanvasesInTheOrderFirstSet) {
    engine::ScreenOverlays::Set("box", [](Lines& lines) { lines.push_back("box old"); });
    engine::ScreenOverlays::Set("fade", [](Lines& lines) { lines.push_back("fade 0.50"); });
    // Setting a name again replaces its drawer but keeps its place, so "box new" still comes
    // before the fade. The idle overlay adds no line and leaves no gap.
    engine::ScreenOverlays::Set("box", [](Lines& lines) { lines.push_back("box new"); });
    engine::ScreenOverlays::Set("idle", [](Lines&) {});
    Lines expected = kMenuPicture;
    expected.push_back("box new");
    expected.push_back("fade 0.50");
    EXPECT_EQ(ScreenPicture::Draw(), expected);
}

// Elements with a UI rectangle under a canvas drawn through a camera (here 100 pixels a unit, centred at
// 1, 0) tell where they stand on the screen; the same elements over the screen, or once the camera is gone,
// do not.
TEST(ScreenPicturePlacementTest, ElementsPlacedInTheWorldShowWhereTheyStandOnTheScreen) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(world.WriteScenes({{"Room", R"({"objects": [
      {"name": "Camera", "id": "camera", "position": {"x": 1, "y": 0, "z": -10},
       "components": [{"type": "Camera", "id": "lens", "fields": {"orthographicSize": 5.4}}]},
      {"name": "Labels", "components": [{"type": "Canvas", "fields": {"worldCamera": {"ref": "lens"}}}],
       "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "fields": {"position": {"x": 3, "y": -1, "z": 0}}}],
         "children": [{"name": "Name", "components": [{"type": "Text", "fields": {"text": "Desk"}}]}]}]},
      {"name": "Overlay", "components": [{"type": "Canvas"}],
       "children": [{"name": "Box", "components": [{"type": "RectTransform"}]}]}
    ]})"}}));
    engine::SceneManager::LoadScene("Room");
    world.Step(2);
    // Label stands 2 units right of the camera and 1 below it: 960 + 2 * 100 = 1160 and 540 - 100
    // = 440. Name has no rectangle of its own and Overlay's canvas has no camera, so neither of
    // their lines gives a place.
    const Lines placed = {"canvas Room/Labels", "  panel Room/Labels/Label at 1160.00,440.00",
                          "    text Room/Labels/Label/Name \"Desk\"", "canvas Room/Overlay",
                          "  panel Room/Overlay/Box"};
    EXPECT_EQ(ScreenPicture::Draw(), placed);
    // Labels is root 1 only while the camera is root 0, so the pointer is taken before the camera
    // is destroyed.
    const engine::GameObject* label =
        engine::SceneManager::GetSceneByName("Room")->RootObjects()[1]->Child(0);
    ASSERT_TRUE(ScreenPicture::OnScreenAt(*label).has_value());
    EXPECT_FLOAT_EQ(ScreenPicture::OnScreenAt(*label)->x, 1160.0f);
    EXPECT_FALSE(ScreenPicture::OnScreenAt(*label->Child(0)).has_value()) << "no UI rectangle";

    engine::Object::Destroy(engine::SceneManager::GetSceneByName("Room")->RootObjects()[0]);
    // After this step the canvas's reference to the camera no longer leads anywhere, and the same
    // label stops having a place on the screen.
    world.Step();
    EXPECT_FALSE(ScreenPicture::OnScreenAt(*label).has_value())
        << "drawn over the screen once the camera is gone";
}

TEST(ScreenPictureQuoteTest, QuotedTextsReadBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"Episode 1", R"("Episode 1")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"a\nb\tc\r", R"("a\nb\tc\r")"},
        {std::string("\x01\x7f", 2), R"("\x01\x7f")"},
        {"Épisode", "\"Épisode\""},
    };
    // Checked in both directions, so nothing is lost in quoting. Control characters without a
    // short escape become \x and two hex digits, while the accented letter passes through
    // unchanged.
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(ScreenPicture::Quote(text), quoted);
        EXPECT_EQ(ScreenPicture::Unquote(quoted), text) << quoted;
    }
    // Reading back is strict: it needs an opening and a closing quote, no bare quote in between,
    // known escapes and exactly two hex digits after \x. In the last text the backslash takes the
    // final quote as content, so the string never closes.
    for (const char* bad :
         {"", "\"", "plain", "\"open", "\"a\"b\"", R"("\q")", R"("\x4")", R"("\xzz")", R"("\")"}) {
        EXPECT_EQ(ScreenPicture::Unquote(bad), std::nullopt) << bad;
    }
}

}  // namespace
