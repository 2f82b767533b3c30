/*
 * Tests the label that shows the name and icon of an exit after the player clicks it. The fixture
 * prepares one episode's framework copy and a label, and the tests click hotspots through that
 * copy's player interaction, so the click travels by way of the episode's events to the label.
 * What arrives is read from the text, the sprite, the image's alpha and, in one test, the
 * rectangle and canvas. The seams are shared by the process, so the fixture installs them first
 * and resets them when it goes.
 */
#include <gtest/gtest.h>

#include "adventure/Episodes.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/TextAsset.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "framework_integration/EpisodeSystemSeams.h"
#include "framework_integration/ExitHotspotUIDisplay.h"

namespace {

template <int N>
using Ep = adventure::Ep<N>;

// The exit label with its text and icon, and the framework copy of episode N with a cursor icon 4 ("exit").
template <int N>
class ExitLabelWorld {
public:
    // The order matters: the seams come first, then the references that the framework loads
    // through them, then the persistent engine, and the label last, when everything it may ask for
    // exists.
    ExitLabelWorld() {
        EpisodeSystemSeams::InstallAll();
        world.WriteScenes({{"Room", R"({"objects": []})"}});
        auto references = std::make_shared<adventure::FrameworkReferences<Ep<N>>>();
        references->cursorManager = std::make_shared<adventure::FrameworkCursorManager<Ep<N>>>();
        auto texture = std::make_shared<engine::TextAsset>();
        texture->SetName("ExitIcon");
        references->cursorManager->cursorIcons.push_back({4, "Exit", texture});
        // Set after InstallAll so that this loader is the one in effect. It answers only paths
        // ending in "References" and returns null for the rest, and its captured shared pointer
        // keeps the references alive.
        adventure::FrameworkSeams<Ep<N>>::Get().resourcesLoad = [references](std::string_view path) {
            return path.ends_with("References") ? references : nullptr;
        };
        // Drops references cached by an earlier test, which would otherwise be used in place of
        // the ones built here.
        adventure::FrameworkHelpers<Ep<N>>::ClearReferences();
        world.CreateWith<adventure::FrameworkPersistentEngine<Ep<N>>>("PersistentEngine");

        engine::GameObject* label = world.CreateObject("ExitLabel");
        text = world.CreateWith<engine::Text>("Text", label);
        image = world.CreateWith<engine::Image>("Icon", label);
        // Its fields are set before it wakes, as a scene sets them.
        label->SetActive(false);
        display = label->AddComponent<ExitHotspotUIDisplay>();
        display->ExitLabelText = text;
        display->ExitIconImage = image;
        label->SetActive(true);
    }
    ~ExitLabelWorld() {
        adventure::FrameworkHelpers<Ep<N>>::ClearReferences();
        // InstallAll is not limited to episode N, so the seams of all four episodes are reset. The
        // body runs before the members are destroyed, so the world still exists at this point.
        for (auto* reset :
             {&adventure::FrameworkSeams<Ep<1>>::Reset, &adventure::FrameworkSeams<Ep<2>>::Reset,
              &adventure::FrameworkSeams<Ep<3>>::Reset, &adventure::FrameworkSeams<Ep<4>>::Reset}) {
            reset();
        }
    }

    // The single use button has icon 4, the one icon in the cursor manager, so the label can find
    // a texture for it. The look button gets an icon in either case, and withLook alone decides
    // whether looking is offered.
    adventure::FrameworkHotspot<Ep<N>>* Hotspot(const std::string& name, bool withLook) {
        auto* hotspot = world.CreateWith<adventure::FrameworkHotspot<Ep<N>>>(name);
        hotspot->hotspotName = name;
        adventure::FrameworkButton use;
        use.iconID = 4;
        hotspot->useButtons.push_back(use);
        hotspot->provideLookInteraction = withLook;
        hotspot->lookButton.iconID = 2;
        return hotspot;
    }
    // The player selects the hotspot and clicks its use button, as the copy's interaction menu does.
    void Click(adventure::FrameworkHotspot<Ep<N>>* hotspot) {
        auto* interaction = adventure::FrameworkServiceLocator<Ep<N>>::PlayerInteraction();
        // The hotspot must be active before the click, because ClickButton receives only the type
        // and the icon and no hotspot.
        interaction->SetActiveHotspot(hotspot);
        interaction->ClickButton(adventure::FrameworkPlayerInteraction<Ep<N>>::InteractionType::Use, 4, -1);
    }
    // Visibility is judged by the image's alpha, so a label that is hidden by fading its colour
    // counts as hidden even though its object is active.
    bool Shown() const { return image->color.a == 1.0f; }

    engine::testing::TestWorld world;
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    ExitHotspotUIDisplay* display = nullptr;
};

TEST(ExitHotspotUIDisplayTest, AnExitClickedInEpisodeTwoShowsUntilThePrimaryButtonOrASceneLoad) {
    ExitLabelWorld<2> labels;
    EXPECT_EQ(ExitHotspotUIDisplay::Instance(), labels.display);
    EXPECT_FALSE(labels.Shown());
    labels.Click(labels.Hotspot("Door", false));
    EXPECT_EQ(labels.text->text, "Door");
    // The sprite is compared by name: icon 4 leads to the cursor icon whose texture was named
    // ExitIcon.
    EXPECT_EQ(labels.image->sprite, "ExitIcon");
    EXPECT_TRUE(labels.Shown());
    labels.world.Step(3);
    EXPECT_TRUE(labels.Shown()) << "the label stays until the next press";

    // The press is queued and takes effect in the next step. The release is queued after that
    // step, so the button is not still held when the later hotspots are clicked.
    engine::Input::QueueMouseButton(0, true);
    labels.world.Step();
    engine::Input::QueueMouseButton(0, false);
    EXPECT_EQ(labels.text->text, "");
    EXPECT_EQ(labels.image->sprite, "");
    EXPECT_FALSE(labels.Shown());

    // A hotspot that can also be looked at is no exit.
    labels.Click(labels.Hotspot("Cupboard", true));
    EXPECT_FALSE(labels.Shown());

    labels.Click(labels.Hotspot("Gate", false));
    EXPECT_EQ(labels.text->text, "Gate");
    // No button is pressed after the Gate was clicked, so only the scene load can have cleared the
    // label.
    engine::SceneManager::LoadScene("Room", engine::LoadSceneMode::Additive);
    labels.world.Step();
    EXPECT_FALSE(labels.Shown());
    EXPECT_EQ(labels.text->text, "");
    EXPECT_EQ(ExitHotspotUIDisplay::Instance(), labels.display) << "the label is kept across loads";
}

// The label stands at the clicked exit and is drawn through the camera of the room, so that it shows over
// the exit on the screen.
TEST(ExitHotspotUIDisplayTest, TheLabelStandsAtTheClickedExitDrawnThroughTheRoomsCamera) {
    ExitLabelWorld<3> labels;
    engine::GameObject* lens = labels.world.CreateObject("MainCamera");
    // The tag marks this camera as the main one, which is how it can be found without a reference
    // from the label.
    lens->SetTag(engine::Camera::MainCameraTag);
    auto* camera = lens->AddComponent<engine::Camera>();
    // The canvas is added to a label that has already woken, and its camera is checked only after
    // a click.
    auto* canvas = labels.display->GetGameObject()->AddComponent<engine::Canvas>();
    auto* rect = labels.display->GetGameObject()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << "the label has its own UI rectangle";
    auto* stairs = labels.Hotspot("Stairs", false);
    stairs->GetGameObject()->SetPosition({-6.0f, 1.5f, 0.0f});
    labels.Click(stairs);
    ASSERT_TRUE(labels.Shown());
    EXPECT_FLOAT_EQ(rect->position.x, -6.0f);
    EXPECT_FLOAT_EQ(rect->position.y, 1.5f);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);

    auto* desk = labels.Hotspot("Desk", true);
    // The desk stands at a different x, so the label would move from -6 to 3 if this click were
    // wrongly taken for an exit.
    desk->GetGameObject()->SetPosition({3.0f, -1.0f, 0.0f});
    labels.Click(desk);
    EXPECT_FLOAT_EQ(rect->position.x, -6.0f) << "a hotspot that can be looked at moves no label";
}

TEST(ExitHotspotUIDisplayTest, EpisodeOneReportsItsClicksThroughTheSeamAndASecondLabelRemovesItself) {
    ExitLabelWorld<1> labels;
    // A Ref is used because it tests false once its object has been destroyed, where a raw pointer
    // would be left dangling.
    const engine::Ref<engine::GameObject> second = labels.world.CreateObject("SecondLabel");
    second->AddComponent<ExitHotspotUIDisplay>();
    labels.world.Step();
    EXPECT_FALSE(second) << "the second label destroys its own object";
    EXPECT_EQ(ExitHotspotUIDisplay::Instance(), labels.display);

    // This click comes after the second label has gone, which shows that its removal did not
    // disconnect the first one from the clicks.
    labels.Click(labels.Hotspot("Well", false));
    EXPECT_EQ(labels.text->text, "Well");
    EXPECT_EQ(labels.image->sprite, "ExitIcon");
}

}  // namespace
